<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="et">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Andmebaasi ei saa avada:</source>
        <translation>The database cannot be opened:</translation>
    </message>
</context>
<context>
    <name>BackupMessages</name>
    <message>
        <source>Varukoopia on tehtud ja kontrollitud: %1</source>
        <translation>Backup made and checked: %1</translation>
    </message>
    <message>
        <source>Andmebaas on taastatud varukoopiast %1.</source>
        <translation>The database has been restored from the backup %1.</translation>
    </message>
    <message>
        <source>Varasem andmebaas on alles failina %1.</source>
        <translation>The earlier database is kept as the file %1.</translation>
    </message>
    <message>
        <source>Varukoopia kontroll ebaõnnestus: sellest taastatud andmebaas ei vasta praegusele. Faili ei loeta varukoopiaks.</source>
        <translation>The backup check failed: the database restored from it does not match the current one. The file does not count as a backup.</translation>
    </message>
    <message>
        <source>See fail ei ole terve Voltiva varukoopia. Andmebaasi ei muudetud.</source>
        <translation>This file is not a complete Voltiva backup. The database was not changed.</translation>
    </message>
    <message>
        <source>Andmebaas on avatud teises töötavas Voltivas. Sulge see ja proovi uuesti; andmebaasi ei muudetud.</source>
        <translation>The database is open in another running copy of Voltiva. Close it and try again; the database was not changed.</translation>
    </message>
    <message>
        <source>Andmebaas asub serveris; selle taastab serveri haldaja. Andmebaasi ei muudetud.</source>
        <translation>The database is on a server; the server&apos;s administrator restores it. The database was not changed.</translation>
    </message>
    <message>
        <source>Varukoopiat ei saanud kirjutada.</source>
        <translation>The backup could not be written.</translation>
    </message>
    <message>
        <source>See fail on andmebaas, selle kaaslane või Voltiva kasutuses olev fail. Varukoopia ei kirjuta seda üle; vali teine failinimi.</source>
        <translation>This file is the database, one of its companions or a file Voltiva has open. A backup does not write over it; choose another file name.</translation>
    </message>
    <message>
        <source>Selle nimega fail on juba olemas. Varukoopia ei kirjuta olemasolevat faili üle; vali teine failinimi.</source>
        <translation>A file of this name exists already. A backup does not write over an existing file; choose another file name.</translation>
    </message>
    <message>
        <source>Muudatust ei tehtud, sest enne seda tehtav varukoopia ebaõnnestus.</source>
        <translation>The change was not made, because the backup made before it failed.</translation>
    </message>
    <message>
        <source>Varukoopia %1 on tehtud tulevikus kuupäeval; seda ei arvestata ega kustutata. Kontrolli arvuti kella.</source>
        <translation>The backup %1 was made on a date in the future; it is neither counted nor removed. Check the computer&apos;s clock.</translation>
    </message>
    <message>
        <source>Taastatud andmebaasi ei saanud kirjutada: kettal pole ruumi, andmekausta ei saa kirjutada või seda pole. Andmebaasi ei muudetud.</source>
        <translation>The restored database could not be written: the disk is full, or the data folder cannot be written or does not exist. The database was not changed.</translation>
    </message>
    <message>
        <source>Faili %1 ei ole või see pole fail. Andmebaasi ei muudetud.</source>
        <translation>There is no file %1, or it is no file. The database was not changed.</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Teine Voltiva hoiab faili %1 avatuna</source>
        <translation>Another Voltiva has %1 open</translation>
    </message>
    <message>
        <source>Kausta %1 ei saa kirjutada: %2</source>
        <translation>Cannot write in the folder %1: %2</translation>
    </message>
    <message>
        <source>Faili %1 lõpus olev kontrollsumma on rikutud</source>
        <translation>The digest at the end of %1 is damaged</translation>
    </message>
    <message>
        <source>%1 on teise programmi andmebaasi varukoopia: %2</source>
        <translation>%1 is a backup of another program&apos;s database: %2</translation>
    </message>
    <message>
        <source>%1 sisaldab teisi ridu kui tegemise ajal: %2</source>
        <translation>%1 holds other rows than when it was made: %2</translation>
    </message>
    <message>
        <source>Faili %1 ei saa hoida failina %2</source>
        <translation>Cannot keep %1 as %2</translation>
    </message>
</context>
<context>
    <name>BackupWriter</name>
    <message>
        <source>Varukoopia kontrollimiseks pole ajutist kausta: %1</source>
        <translation>No temporary folder to check the backup in: %1</translation>
    </message>
    <message>
        <source>Taastatud varukoopias on teised read kui andmebaasis: </source>
        <translation>The restored backup holds other rows than the database: </translation>
    </message>
</context>
<context>
    <name>BillPart</name>
    <message>
        <source>energia</source>
        <translation>energy</translation>
    </message>
    <message>
        <source>võrgutasu</source>
        <translation>network fee</translation>
    </message>
    <message>
        <source>taastuvenergia tasu</source>
        <translation>renewable-energy fee</translation>
    </message>
    <message>
        <source>aktsiis</source>
        <translation>excise</translation>
    </message>
    <message>
        <source>muu</source>
        <translation>other</translation>
    </message>
</context>
<context>
    <name>ColumnCheck</name>
    <message>
        <source>väli „%1“ on liiga pikk: %2 märki, lubatud %3</source>
        <translation>the field “%1” is too long: %2 characters, %3 allowed</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>aadress</source>
        <translation>address</translation>
    </message>
    <message>
        <source>lepingu number</source>
        <translation>contract number</translation>
    </message>
    <message>
        <source>pakett</source>
        <translation>package</translation>
    </message>
    <message>
        <source>järgmise näidu kuupäev</source>
        <translation>next reading date</translation>
    </message>
    <message>
        <source>arvesti number</source>
        <translation>meter number</translation>
    </message>
    <message>
        <source>näidiku number</source>
        <translation>register number</translation>
    </message>
    <message>
        <source>näidiku tüüp</source>
        <translation>register type</translation>
    </message>
    <message>
        <source>näit</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>arvesti tüüp</source>
        <translation>meter type</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Voltiva hoiab kodu elektritarbimise ajalugu: see loeb elektrimüüja iseteeninduse
lepingute ja näitude lehekülge, mis on avatud Voltiva enda brauseris, ja salvestab
need kohalikku andmebaasi.</source>
        <translation>Voltiva keeps a private history of a household&apos;s electricity: it reads
the agreement page and the meter-reading page of the supplier&apos;s portal,
opened in its own browser, and stores them in a local database.</translation>
    </message>
    <message>
        <source>kaust</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Koos --export-csv: väljade eraldaja, üks märk või &quot;tab&quot; (vaikimisi &apos;;&apos;, kui kümnendmärk on koma, muidu &apos;,&apos;).</source>
        <translation>With --export-csv: the field separator, one character or &quot;tab&quot; (default: &apos;;&apos; where decimals take a comma, else &apos;,&apos;).</translation>
    </message>
    <message>
        <source>eraldaja</source>
        <translation>separator</translation>
    </message>
    <message>
        <source>Kirjutab standardveaväljundisse ka Qt ja brauserimootori enda teated, mida vaikimisi ei näidata.</source>
        <translation>Also writes Qt&apos;s and the browser engine&apos;s own messages to standard error; they are hidden by default.</translation>
    </message>
    <message>
        <source>Võimalikud võtmed loetleb voltiva --help.</source>
        <translation>Run voltiva --help to see the available options.</translation>
    </message>
    <message>
        <source>Kirjutab kausta &lt;kaust&gt; failid readings.csv, reckonings.csv, months.csv ja household.csv ning lõpetab, ilma aknata. Andmebaasi ainult loetakse.</source>
        <translation>Writes readings.csv, reckonings.csv, months.csv and household.csv into &lt;folder&gt; and ends, without a window. The database is only read.</translation>
    </message>
    <message>
        <source>Teeb andmebaasist varukoopia faili &lt;fail&gt;, kontrollib seda ja lõpetab, ilma aknata.</source>
        <translation>Writes a backup of the database to &lt;file&gt;, checks it and ends, without a window.</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Taastab andmebaasi varukoopiast &lt;fail&gt; ja lõpetab, ilma aknata. Senine andmebaas jääb alles nimega voltiva.fdb.before-restore-&lt;kuupäev&gt;.</source>
        <translation>Restores the database from the backup &lt;file&gt; and ends, without a window. The current database is kept as voltiva.fdb.before-restore-&lt;date&gt;.</translation>
    </message>
    <message>
        <source>Koos --import-csv: lubab luua tarbimiskohad ja arvestid, mida andmebaasis veel ei ole. Ilma selleta need loetletakse ja midagi ei salvestata.</source>
        <translation>With --import-csv: allows creating the consumption points and meters the database does not hold yet. Without it they are listed and nothing is stored.</translation>
    </message>
    <message>
        <source>Loeb failist &lt;fail&gt; näidud andmebaasi (kas kõik või mitte ühtegi) ja lõpetab, ilma aknata. Puuduva kohaliku andmebaasi loob.</source>
        <translation>Reads the readings of &lt;file&gt; into the database (all of them or none) and exits, without a window. Creates the local database when there is none.</translation>
    </message>
    <message>
        <source>Koos --import-csv: loob serveris uue tühja andmebaasi, kui serveris seda ei ole. Ilma selleta keeldub import, sest puuduv andmebaas võib olla ajutiselt kättesaamatu.</source>
        <translation>With --import-csv: creates a new empty database on the server when the server has none. Without it the import refuses, since a missing database may only be out of reach for a while.</translation>
    </message>
    <message>
        <source>tundmatu võti „%1“</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>võtmel %1 puudub väärtus: %2</source>
        <translation>option %1 lacks its value: %2</translation>
    </message>
    <message>
        <source>võtmel %1 puudub väärtus</source>
        <translation>option %1 lacks its value</translation>
    </message>
    <message>
        <source>võti %1 ei võta väärtust, anti „%2“</source>
        <translation>option %1 takes no value, but &apos;%2&apos; was given</translation>
    </message>
    <message>
        <source>võti %1 on antud mitu korda</source>
        <translation>option %1 is given more than once</translation>
    </message>
    <message>
        <source>%1 ja %2 on kaks eri käsku: anna korraga üks</source>
        <translation>%1 and %2 are two commands: give one at a time</translation>
    </message>
    <message>
        <source>võti %1 käib ainult koos võtmega %2</source>
        <translation>option %1 goes only with %2</translation>
    </message>
    <message>
        <source>üleliigne argument „%1“</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>võtme %1 väärtus „%2“ ei sobi: eraldaja peab olema üks märk (mitte jutumärk ega reavahetus) või sõna tab</source>
        <translation>the value &apos;%2&apos; of %1 does not fit: the separator must be one character (not a quote or a line break) or the word tab</translation>
    </message>
</context>
<context>
    <name>ConsumptionTab</name>
    <message>
        <source>Veel pole midagi näidata</source>
        <translation>Nothing to show yet</translation>
    </message>
    <message>
        <source>Tarbimine kuude kaupa, kWh</source>
        <translation>Consumption by month, kWh</translation>
    </message>
    <message>
        <source>Kulu kuude kaupa, €</source>
        <translation>Cost by month, €</translation>
    </message>
    <message>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <source>Aasta:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>kõik aastad</source>
        <translation>all years</translation>
    </message>
    <message>
        <source>Valige tarbimiskoht ja arvesti vahekaardil „Tarbimiskoht / näidud“.</source>
        <translation>Choose a consumption point and a meter on the “Points / readings” tab.</translation>
    </message>
    <message>
        <source>Tarbimiskoht ja arvesti:</source>
        <translation>Consumption point and meter:</translation>
    </message>
    <message>
        <source>kogu majapidamine</source>
        <translation>whole household</translation>
    </message>
    <message>
        <source>%1 – arvesti %2</source>
        <translation>%1 – meter %2</translation>
    </message>
    <message>
        <source>Kogu majapidamine: kõik tarbimiskohad ja arvestid kokku</source>
        <translation>Whole household: all consumption points and meters together</translation>
    </message>
    <message>
        <source>energia €</source>
        <translation>energy €</translation>
    </message>
    <message>
        <source>kuutasud €</source>
        <translation>monthly fees €</translation>
    </message>
    <message>
        <source>Aasta %1 prognoos: umbes %2 kWh ja %3 € (%4 seisuga %5 kWh ja %6 €, ülejäänud kuud nagu aastal %7)</source>
        <translation>Forecast for %1: about %2 kWh and %3 € (%5 kWh and %6 € as of %4, the remaining months as in %7)</translation>
    </message>
    <message>
        <source>Ekspordi tööraamat ja CSV…</source>
        <translation>Export workbook and CSV…</translation>
    </message>
    <message>
        <source>Kaust tööraamatule ja CSV-failidele</source>
        <translation>Folder for the workbook and the CSV files</translation>
    </message>
    <message>
        <source>Graafikud</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Kuud</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>Aastad</source>
        <translation>Years</translation>
    </message>
    <message>
        <source>Arvestused</source>
        <translation>Periods</translation>
    </message>
    <message>
        <source>Hinnad</source>
        <translation>Prices</translation>
    </message>
    <message>
        <source>Osal arvestustel hind puudub: lisage hind vahekaardil „Hinnad“.</source>
        <translation>Some periods have no price: add one on the “Prices” page.</translation>
    </message>
</context>
<context>
    <name>CorrectionMessages</name>
    <message>
        <source>%1  %2  %3</source>
        <comment>when, file, readings added</comment>
        <translation>%1  %2  %3</translation>
    </message>
    <message numerus="yes">
        <source>%n näitu</source>
        <translation>
            <numerusform>%n reading</numerusform>
            <numerusform>%n readings</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (tagasi võetud %2)</source>
        <translation>%1 (taken back %2)</translation>
    </message>
    <message>
        <source>Kas võtta tagasi import failist %1 (%2)? Selle lisatud %3 eemaldatakse koos arvestustega. Portaalist loetud, käsitsi sisestatud ja hiljem muudetud näidud jäävad alles.</source>
        <translation>Take back the import from the file %1 (%2)? The %3 it added will be removed with their reckonings. Readings read from the portal, typed in, or changed since stay.</translation>
    </message>
    <message>
        <source>Importi ei võetud tagasi: seda ei ole enam andmebaasis.</source>
        <translation>The import was not taken back: it is no longer in the database.</translation>
    </message>
    <message>
        <source>See import on juba tagasi võetud.</source>
        <translation>This import has been taken back already.</translation>
    </message>
    <message>
        <source>Import võeti tagasi: eemaldati %1.</source>
        <translation>The import was taken back: %1 removed.</translation>
    </message>
    <message>
        <source>Koos nendega eemaldati impordi loodud tühjad arvestid (%1) ja tarbimiskohad (%2).</source>
        <translation>With them went the empty meters (%1) and consumption points (%2) the import had made.</translation>
    </message>
    <message>
        <source>Midagi ei muudetud: seda arvestit või tarbimiskohta ei ole enam andmebaasis.</source>
        <translation>Nothing was changed: that meter or consumption point is no longer in the database.</translation>
    </message>
    <message>
        <source>Näite ei viidud üle: arvestil on portaalist loetud näite, need jäävad nii, nagu talletati.</source>
        <translation>The readings were not moved: the meter has readings read from the portal, which stay as stored.</translation>
    </message>
    <message>
        <source>Ei eemaldatud: siin on portaalist loetud näite. Eemaldada saab ainult seda, mille kõik näidud on teie enda sisestatud või imporditud.</source>
        <translation>Not removed: it holds readings read from the portal. Only what holds nothing but readings you typed in or imported can be removed.</translation>
    </message>
    <message>
        <source>Näite ei viidud üle: valige teine arvesti.</source>
        <translation>The readings were not moved: choose another meter.</translation>
    </message>
    <message>
        <source>Näite ei viidud üle: näidikul %1 on sihtarvestil juba näit päeval %2. Midagi ei muudetud.</source>
        <translation>The readings were not moved: display %1 of the target meter already has a reading on %2. Nothing was changed.</translation>
    </message>
    <message>
        <source>Tarbimiskoht ja selle %1 eemaldati.</source>
        <translation>The consumption point and its %1 were removed.</translation>
    </message>
    <message>
        <source>Arvesti ja selle %1 eemaldati.</source>
        <translation>The meter and its %1 were removed.</translation>
    </message>
    <message>
        <source>Üle viidi %1. Tühja arvesti saab nüüd eemaldada.</source>
        <translation>%1 moved. The empty meter can be removed now.</translation>
    </message>
    <message>
        <source>Andmebaasi viga: midagi ei muudetud.</source>
        <translation>Database error: nothing was changed.</translation>
    </message>
</context>
<context>
    <name>CsvExportCommand</name>
    <message>
        <source>Andmebaasi ei ole: %1</source>
        <translation>No database: %1</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>arvesti number puudub</source>
        <translation>the meter number is missing</translation>
    </message>
    <message>
        <source>tarbimiskoht puudub</source>
        <translation>the consumption point is missing</translation>
    </message>
    <message>
        <source>arvestit „%1“ ei ole andmebaasis ja failis ei ole tarbimiskohta</source>
        <translation>meter &quot;%1&quot; is not in the database and the file names no consumption point</translation>
    </message>
    <message>
        <source>arvesti „%1“ on mitmes tarbimiskohas: failis peab olema tarbimiskoht</source>
        <translation>meter &quot;%1&quot; is at more than one consumption point: the file must name the point</translation>
    </message>
    <message>
        <source>failis ei ole päiserida</source>
        <translation>the file has no header row</translation>
    </message>
    <message>
        <source>kuupäev „%1“ ei ole kujul pp.kk.aaaa ega aaaa-kk-pp</source>
        <translation>date &quot;%1&quot; is neither dd.mm.yyyy nor yyyy-mm-dd</translation>
    </message>
    <message>
        <source>kuupäev %1 on ebausutav, lubatud %2 kuni %3</source>
        <translation>date %1 is implausible, allowed %2 to %3</translation>
    </message>
    <message>
        <source>näit „%1“ ei ole arv</source>
        <translation>reading &quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>päeval %1 on salvestatud teine näit: %2</source>
        <translation>another reading is stored for %1: %2</translation>
    </message>
    <message>
        <source>real %1 on sama päeva kohta teine näit: %2</source>
        <translation>line %1 gives another reading for the same day: %2</translation>
    </message>
    <message>
        <source>uus tarbimiskoht „%1“</source>
        <translation>new consumption point &quot;%1&quot;</translation>
    </message>
    <message>
        <source>uus arvesti „%1“ tarbimiskohas „%2“</source>
        <translation>new meter &quot;%1&quot; at consumption point &quot;%2&quot;</translation>
    </message>
    <message>
        <source>faili ei saa teist korda lugeda</source>
        <translation>the file cannot be read a second time</translation>
    </message>
    <message>
        <source>arvesti „%1“ näidiku „%2“ näit %3 (%4)</source>
        <translation>reading %3 (%4) of register &quot;%2&quot; of meter &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 on väiksem kui eelmine (%2, %3): see on %4 kWh vähem %5 päevaga</source>
        <translation>%1 is lower than the previous one (%2, %3): that is %4 kWh less in %5 days</translation>
    </message>
    <message>
        <source>%1 tähendaks %2 kWh %3 päevaga (eelmine näit %4, %5), rohkem kui %6 kWh, mida lubavad selle näidiku suurim päevane tarbimine (viiekordselt) või peakaitse</source>
        <translation>%1 would mean %2 kWh in %3 days (previous reading %4, %5), more than the %6 kWh allowed by five times this display&apos;s highest daily use or by the main fuse</translation>
    </message>
    <message>
        <source>uus näidik „%1“ arvestil „%2“</source>
        <translation>new display “%1” on meter “%2”</translation>
    </message>
</context>
<context>
    <name>CsvImportCommand</name>
    <message>
        <source>Kui need on õiged, käivita sama käsk uuesti võtmega --yes.</source>
        <translation>If they are right, run the same command again with --yes.</translation>
    </message>
    <message>
        <source>Andmebaasi serveris ei ole: faili ei imporditud. Kui andmebaas peaks seal olema (näiteks serveri ketas on ühendamata), paranda server. Uue tühja andmebaasi loomiseks käivita käsk uuesti koos --create-database.</source>
        <translation>The database is not on the server: the file was not imported. If the database should be there (the server&apos;s disk not mounted, for example), mend the server. To create a new empty database, run the command again with --create-database.</translation>
    </message>
    <message>
        <source>Veerud:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>Esimesed lisatavad näidud:</source>
        <translation>First readings to be added:</translation>
    </message>
</context>
<context>
    <name>CsvLayout</name>
    <message>
        <source>päises ei ole näitude veergu: puudub veerg %1 (üks näit real) või registri veerg, mille päis nimetab arvesti ja registri, näiteks „12345678 1.8.1“ (üks päev real)</source>
        <translation>the header has no column of readings: there is no column %1 (a reading a row), nor a register&apos;s column whose header names the meter and the register, such as “12345678 1.8.1” (a day a row)</translation>
    </message>
    <message>
        <source>päises puudub veerg: %1</source>
        <translation>the header lacks a column: %1</translation>
    </message>
</context>
<context>
    <name>CsvSheet</name>
    <message>
        <source>faili ei saa lugeda: %1</source>
        <translation>the file cannot be read: %1</translation>
    </message>
    <message>
        <source>rida on pikem kui %1 KB</source>
        <translation>the line is longer than %1 KB</translation>
    </message>
    <message>
        <source>fail on kodeeringus UTF-16 või UTF-32: salvesta see UTF-8 või Windows-1257 kodeeringus</source>
        <translation>the file is in UTF-16 or UTF-32: save it in UTF-8 or Windows-1257</translation>
    </message>
    <message>
        <source>real on NUL-bait: see ei ole tekstifail</source>
        <translation>the line holds a NUL byte: this is no text file</translation>
    </message>
    <message>
        <source>rida ei ole UTF-8 kodeeringus nagu read enne seda</source>
        <translation>the line is not in UTF-8 as the lines before it are</translation>
    </message>
    <message>
        <source>jutumärk jääb rea lõpus lahti: väli ei saa jätkuda järgmisel real</source>
        <translation>a quote is left open at the end of the line: a field cannot go on in the next line</translation>
    </message>
</context>
<context>
    <name>DayEdit</name>
    <message>
        <source>Vali kalendrist</source>
        <translation>Pick from the calendar</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message numerus="yes">
        <source>%n näitu</source>
        <translation>
            <numerusform>%n reading</numerusform>
            <numerusform>%n readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n arvestust</source>
        <translation>
            <numerusform>%n period</numerusform>
            <numerusform>%n periods</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kuud</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message>
        <source>Kettal pole piisavalt ruumi: faili %1 ei saanud lõpuni kirjutada. Kausta varasemaid faile ei muudetud.</source>
        <translation>The disk is full: %1 could not be written completely. The files already in the folder were not changed.</translation>
    </message>
    <message>
        <source>Kausta ei saa kirjutada: %1</source>
        <translation>Cannot write to the folder: %1</translation>
    </message>
    <message>
        <source>Faili ei saa kirjutada: %1 (%2)</source>
        <translation>Cannot write the file: %1 (%2)</translation>
    </message>
    <message>
        <source>Andmebaasi viga: andmeid ei saanud lugeda.</source>
        <translation>Database error: the data could not be read.</translation>
    </message>
    <message>
        <source>Eksporditud tööraamat %1 ja CSV-failid samas kaustas: %2, %3 ja %4</source>
        <comment>workbook, readings, reckonings, months</comment>
        <translation>Exported the workbook %1 and the CSV files in the same folder: %2, %3 and %4</translation>
    </message>
</context>
<context>
    <name>ExportTable</name>
    <message>
        <source>tarbimiskoht</source>
        <translation>consumption point</translation>
    </message>
    <message>
        <source>arvesti</source>
        <translation>meter</translation>
    </message>
    <message>
        <source>näidik</source>
        <translation>display</translation>
    </message>
    <message>
        <source>tüüp</source>
        <translation>type</translation>
    </message>
    <message>
        <source>kuu</source>
        <translation>month</translation>
    </message>
    <message>
        <source>24h kWh</source>
        <translation>24h kWh</translation>
    </message>
    <message>
        <source>päev kWh</source>
        <translation>day kWh</translation>
    </message>
    <message>
        <source>öö kWh</source>
        <translation>night kWh</translation>
    </message>
    <message>
        <source>kokku kWh</source>
        <translation>total kWh</translation>
    </message>
    <message>
        <source>summa €</source>
        <translation>amount €</translation>
    </message>
    <message>
        <source>kuutasud €</source>
        <translation>monthly fees €</translation>
    </message>
    <message>
        <source>kWh aasta varem</source>
        <translation>kWh a year earlier</translation>
    </message>
    <message>
        <source>kokku € aasta varem</source>
        <translation>total € a year earlier</translation>
    </message>
    <message>
        <source>kWh muutus %</source>
        <translation>kWh change %</translation>
    </message>
    <message>
        <source>kokku € muutus %</source>
        <translation>total € change %</translation>
    </message>
    <message>
        <source>päevi</source>
        <translation>days</translation>
    </message>
    <message>
        <source>märkused</source>
        <translation>remarks</translation>
    </message>
    <message>
        <source>kuupäev</source>
        <translation>date</translation>
    </message>
    <message>
        <source>näit</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>näit arvuna</source>
        <translation>reading as a number</translation>
    </message>
    <message>
        <source>Näidud</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>algus</source>
        <translation>start</translation>
    </message>
    <message>
        <source>lõpp</source>
        <translation>end</translation>
    </message>
    <message>
        <source>eelmine näit</source>
        <translation>previous reading</translation>
    </message>
    <message>
        <source>uus näit</source>
        <translation>new reading</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>kWh päevas</source>
        <translation>kWh a day</translation>
    </message>
    <message>
        <source>hind €/kWh</source>
        <translation>price €/kWh</translation>
    </message>
    <message>
        <source>Arvestused</source>
        <translation>Reckonings</translation>
    </message>
    <message>
        <source>Kuud</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>Majapidamine</source>
        <translation>Household</translation>
    </message>
    <message>
        <source>energia €</source>
        <translation>energy €</translation>
    </message>
    <message>
        <source>võrgutasu €</source>
        <translation>network fee €</translation>
    </message>
    <message>
        <source>taastuvenergia tasu €</source>
        <translation>renewable-energy fee €</translation>
    </message>
    <message>
        <source>aktsiis €</source>
        <translation>excise €</translation>
    </message>
    <message>
        <source>muu €</source>
        <translation>other €</translation>
    </message>
    <message>
        <source>arve kokku €</source>
        <translation>bill total €</translation>
    </message>
</context>
<context>
    <name>FileTypeNames</name>
    <message>
        <source>Kaust</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1-fail</source>
        <comment>%1: the file name&apos;s ending, as CSV</comment>
        <translation>%1 file</translation>
    </message>
</context>
<context>
    <name>ImportMessages</name>
    <message>
        <source>Failist %1 lisati %2, juba olemas %3</source>
        <comment>file, readings added, readings skipped</comment>
        <translation>Added %2 from %1; %3 already stored</translation>
    </message>
    <message numerus="yes">
        <source>%n näitu</source>
        <translation>
            <numerusform>%n reading</numerusform>
            <numerusform>%n readings</numerusform>
        </translation>
    </message>
    <message>
        <source>Faili %1 ei imporditud: see ei sobi. Andmebaasi ei muudetud.</source>
        <translation>The file %1 was not imported: it does not fit. The database was not changed.</translation>
    </message>
    <message>
        <source>%1, rida %2: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Andmebaasi viga: faili ei imporditud.</source>
        <translation>Database error: the file was not imported.</translation>
    </message>
    <message>
        <source>Faili %1 ei imporditud: see lisaks andmebaasi uusi ridu, mis vajavad sinu nõusolekut. Andmebaasi ei muudetud.</source>
        <translation>File %1 was not imported: it would add new rows to the database that need your consent. The database was not changed.</translation>
    </message>
    <message>
        <source>Sobiv päis on näiteks „tarbimiskoht;arvesti;näidik;tüüp;kuupäev;näit“ (üks näit real) või „kuupäev;12345678 1.8.1;12345678 1.8.2“ (üks päev real, igal registril oma veerg). Veergude nimed võivad olla ka inglise või vene keeles.</source>
        <translation>A header that is taken is, for example, “tarbimiskoht;arvesti;näidik;tüüp;kuupäev;näit” (a reading a row) or “kuupäev;12345678 1.8.1;12345678 1.8.2” (a day a row, a column per register). Column names may also be in English or Russian.</translation>
    </message>
    <message>
        <source>tarbimiskoht</source>
        <translation>consumption point</translation>
    </message>
    <message>
        <source>arvesti number</source>
        <translation>meter number</translation>
    </message>
    <message>
        <source>näidiku number</source>
        <translation>display number</translation>
    </message>
    <message>
        <source>näidiku tüüp</source>
        <translation>display type</translation>
    </message>
    <message>
        <source>kuupäev</source>
        <translation>date</translation>
    </message>
    <message>
        <source>näit</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>rea arvesti näidiku „%1“ näidud</source>
        <translation>readings of display “%1” of the row&apos;s meter</translation>
    </message>
    <message>
        <source>arvesti „%1“ näidiku „%2“ näidud</source>
        <translation>readings of meter “%1”, display “%2”</translation>
    </message>
    <message>
        <source>jäetakse välja</source>
        <translation>left out</translation>
    </message>
    <message>
        <source>%1. veerg „%2“: %3</source>
        <comment>column number, header, meaning</comment>
        <translation>column %1 “%2”: %3</translation>
    </message>
    <message>
        <source>arvesti „%1“ näidik „%2“</source>
        <translation>meter “%1” display “%2”</translation>
    </message>
    <message>
        <source>%1, arvesti „%2“ näidik „%3“</source>
        <translation>%1, meter “%2” display “%3”</translation>
    </message>
    <message>
        <source>rida %1: %2, %3: %4</source>
        <comment>line, where, day, reading</comment>
        <translation>line %1: %2, %3: %4</translation>
    </message>
    <message>
        <source>%1: arvesti „%2“ näidik „%3“</source>
        <translation>%1: meter “%2” display “%3”</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>Impordi CSV</source>
        <translation>Import CSV</translation>
    </message>
    <message>
        <source>Loen faili %1…</source>
        <translation>Reading file %1…</translation>
    </message>
    <message>
        <source>Veerg</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Päis</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Tähendus</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>Rida</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Tarbimiskoht</source>
        <translation>Consumption point</translation>
    </message>
    <message>
        <source>Arvesti</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Näidik</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Kuupäev</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Näit</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Impordi</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Kuidas veerud aru saadi:</source>
        <translation>How the columns were understood:</translation>
    </message>
    <message>
        <source>Esimesed näidud, nagu need salvestatakse:</source>
        <translation>The first readings, as they will be stored:</translation>
    </message>
    <message>
        <source>Failist %1 lisatakse %2, juba olemas %3.</source>
        <comment>file, readings to add, readings stored already</comment>
        <translation>From %1, %2 will be added, %3 stored already.</translation>
    </message>
    <message numerus="yes">
        <source>%n näitu</source>
        <translation>
            <numerusform>%n reading</numerusform>
            <numerusform>%n readings</numerusform>
        </translation>
    </message>
    <message>
        <source>jäetakse välja</source>
        <translation>left out</translation>
    </message>
    <message>
        <source>Need read ei sobi:</source>
        <translation>These lines are refused:</translation>
    </message>
    <message>
        <source>Importides lisatakse ka need uued read ja näidud:</source>
        <translation>Importing also adds these new rows and readings:</translation>
    </message>
    <message>
        <source>Kõik read sobivad.</source>
        <translation>All lines are fine.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Näidu teatamine</source>
        <translation>Meter readings</translation>
    </message>
    <message>
        <source>Tarbimiskoht / näidud</source>
        <translation>Points / readings</translation>
    </message>
    <message>
        <source>Tarbimine ja hinnad</source>
        <translation>Consumption and prices</translation>
    </message>
    <message>
        <source>Ühendus andmebaasiga on taastatud.</source>
        <translation>The database is back.</translation>
    </message>
    <message>
        <source>Palun oodake...avan lehekülge %1</source>
        <translation>Please wait… opening %1</translation>
    </message>
    <message>
        <source>Seadete fail %1 koos andmebaasi parooliga oli teistele kasutajatele loetav. Hoia see ainult enda loetavana: chmod 600 %1</source>
        <translation>Other users could read the settings file %1, which holds the database password. Keep it readable by you only: chmod 600 %1</translation>
    </message>
    <message>
        <source>Näitude logimiseks valige lehekülg näidud !</source>
        <translation>To log readings, open the meter-reading page.</translation>
    </message>
    <message>
        <source>Andmebaasi viga. Mida andmebaas ütles, näitab kohtspikker.</source>
        <translation>Database error. Point at this line to see what the database said.</translation>
    </message>
    <message>
        <source>Logimine on välja lülitatud</source>
        <translation>Logging is off</translation>
    </message>
    <message numerus="yes">
        <source>Salvestatud %1 ja %n muudetud tarbimiskohta</source>
        <comment>%1: the new ones</comment>
        <translation>
            <numerusform>Saved %1 and %n changed consumption point</numerusform>
            <numerusform>Saved %1 and %n changed consumption points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n uut</source>
        <comment>new consumption points</comment>
        <translation>
            <numerusform>%n new</numerusform>
            <numerusform>%n new</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Salvestatud %n uut näitu (%1)</source>
        <comment>%1: the meters</comment>
        <translation>
            <numerusform>Saved %n new reading (%1)</numerusform>
            <numerusform>Saved %n new readings (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Salvestatud %n uut kirjet</source>
        <translation>
            <numerusform>Saved %n new record</numerusform>
            <numerusform>Saved %n new records</numerusform>
        </translation>
    </message>
    <message>
        <source>Uusi andmeid ei leitud</source>
        <translation>Nothing new found</translation>
    </message>
    <message>
        <source>Lugemine ebaõnnestus: %1</source>
        <translation>Reading failed: %1</translation>
    </message>
    <message>
        <source>Andmebaasiga ei saa ühendust. Proovin uuesti järgmise lehekülje juures; midagi ei lähe kaotsi.</source>
        <translation>Cannot reach the database. Voltiva tries again at the next page; nothing is lost.</translation>
    </message>
    <message>
        <source>Avan andmebaasi…</source>
        <translation>Opening the database…</translation>
    </message>
    <message>
        <source>Arvutan arvestusi…</source>
        <translation>Working out the periods…</translation>
    </message>
    <message>
        <source>Salvestan lehekülje andmeid…</source>
        <translation>Saving the page…</translation>
    </message>
    <message>
        <source>Arvutan arvestuste hinnad ümber…</source>
        <translation>Updating the prices of the periods…</translation>
    </message>
    <message>
        <source>Loen arvestusi…</source>
        <translation>Reading the periods…</translation>
    </message>
    <message>
        <source>Portaali aadress on andmata: sisesta see nupust „Seaded“.</source>
        <translation>The portal address is not set: enter it under &quot;Settings&quot;.</translation>
    </message>
    <message>
        <source>Ootan portaali aadressi: sisesta see avanenud aknasse.</source>
        <translation>Waiting for the portal address: enter it in the dialog that opened.</translation>
    </message>
    <message>
        <source>Teen andmebaasist varukoopiat…</source>
        <translation>Backing up the database…</translation>
    </message>
    <message>
        <source>Taastan andmebaasi varukoopiast…</source>
        <translation>Restoring the database from a backup…</translation>
    </message>
    <message>
        <source>Impordin CSV-faili…</source>
        <translation>Importing the CSV file…</translation>
    </message>
    <message>
        <source>Andmebaas on varukoopiast taastatud.</source>
        <translation>The database has been restored from the backup.</translation>
    </message>
    <message>
        <source>Serveris ei ole andmebaasi %1.

Kui see peaks seal olema (näiteks serveri ketas on ühendamata), vali „Lõpeta“ ja paranda server. „Loo uus andmebaas“ loob serverisse uue tühja andmebaasi.</source>
        <translation>The server has no database %1.

If it should be there (the server&apos;s disk not mounted, for example), choose “Quit” and mend the server. “Create a new database” creates a new empty database on the server.</translation>
    </message>
    <message>
        <source>Loo uus andmebaas</source>
        <translation>Create a new database</translation>
    </message>
    <message>
        <source>Lõpeta</source>
        <translation>Quit</translation>
    </message>
    <message numerus="yes">
        <source>%n arvestit</source>
        <translation>
            <numerusform>%n meter</numerusform>
            <numerusform>%n meters</numerusform>
        </translation>
    </message>
    <message>
        <source>Ekspordin tööraamatut ja CSV-faile…</source>
        <translation>Exporting the workbook and CSV files…</translation>
    </message>
</context>
<context>
    <name>MonthTotalsModel</name>
    <message>
        <source>Kuu</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>kWh aasta varem</source>
        <translation>kWh a year earlier</translation>
    </message>
    <message>
        <source>Muutus</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <source>€ aasta varem</source>
        <translation>€ a year earlier</translation>
    </message>
    <message>
        <source>osa kuust, %1 päeva</source>
        <translation>part of the month, %1 days</translation>
    </message>
    <message>
        <source>hinnang</source>
        <translation>estimate</translation>
    </message>
    <message>
        <source>hind puudub %1 päeval</source>
        <translation>no price on %1 days</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 €</source>
        <translation>%1 €</translation>
    </message>
</context>
<context>
    <name>NumberConvention</name>
    <message>
        <source>„%1“ kirjutab arve teisiti kui rida %2 („%3“)</source>
        <translation>&quot;%1&quot; writes numbers differently from line %2 (&quot;%3&quot;)</translation>
    </message>
    <message>
        <source>näidust „%1“ ei selgu, kas „%2“ on kümnendmärk või tuhandete eraldaja, ja failis pole arvu, mis seda näitaks</source>
        <translation>reading &quot;%1&quot; does not show whether &quot;%2&quot; is the decimal mark or the thousands separator, and no number in the file shows it</translation>
    </message>
</context>
<context>
    <name>PortalTab</name>
    <message>
        <source>Tagasi</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Edasi</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Laadi uuesti</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Peata</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Algus</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Seaded</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Portaali aadress on andmata</source>
        <translation>The portal address is not set</translation>
    </message>
    <message>
        <source>Voltiva avab siin sinu elektrimüüja iseteeninduse, kui tead selle alguslehekülje aadressi.</source>
        <translation>Voltiva opens your electricity supplier&apos;s self-service portal here once it knows the address of its start page.</translation>
    </message>
    <message>
        <source>Vajuta ülal nuppu „Seaded“ (%1) ja sisesta aadress, näiteks portaal.example.ee. Sama leht avaneb siis nupust „Algus“.</source>
        <translation>Press &quot;Settings&quot; above (%1) and enter the address, for example portaal.example.ee. The &quot;Home&quot; button then opens that page.</translation>
    </message>
    <message>
        <source>Arvesti %1, näidik %2 (%3): viimane näit %4 (%5)</source>
        <translation>Meter %1, register %2 (%3): last reading %4 (%5)</translation>
    </message>
    <message>
        <source>%1; oodatavat näitu pole millest arvutada</source>
        <translation>%1; there is nothing to work out the expected reading from</translation>
    </message>
    <message>
        <source>%1; täna oodatav %2 (vahemik %3–%4)</source>
        <translation>%1; expected today: %2 (range %3–%4)</translation>
    </message>
    <message>
        <source>Luban programmil logida tarbimiskohtade infot!</source>
        <translation>Let the program keep a record of my consumption points</translation>
    </message>
    <message>
        <source>Tarbimiskoha näitude järelkontrolli ja statistika moodul 0.19. Koostaja:</source>
        <translation>Meter-reading checks and statistics, version 0.19. Author:</translation>
    </message>
</context>
<context>
    <name>ReadingDialog</name>
    <message>
        <source>Salvestatud arvesti või uue arvesti number</source>
        <translation>A stored meter, or the number of a new meter</translation>
    </message>
    <message>
        <source>Salvestatud näidik või uus kujul „number tüüp“, nt „1.8.0 24h“</source>
        <translation>A stored register, or a new one as &quot;number type&quot;, e.g. &quot;1.8.0 24h&quot;</translation>
    </message>
    <message>
        <source>Tarbimiskoht</source>
        <translation>Consumption point</translation>
    </message>
    <message>
        <source>Arvesti</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Näidik</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Kuupäev</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Näit</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Näitu ei saanud salvestada: %1</source>
        <translation>The reading could not be saved: %1</translation>
    </message>
    <message>
        <source>Läks üle nulli</source>
        <translation>It went past zero</translation>
    </message>
    <message>
        <source>Uus arvesti</source>
        <translation>New meter</translation>
    </message>
    <message>
        <source>Sisestage uue arvesti number ja vajutage OK.</source>
        <translation>Enter the new meter&apos;s number and press OK.</translation>
    </message>
    <message>
        <source>Sellel päeval on selle näidiku jaoks juba teie sisestatud näit. Kas muuta seda?</source>
        <translation>This register already has a reading you entered for that day. Change it?</translation>
    </message>
    <message>
        <source>Kuupäev on tulevikus: näitu saab sisestada kuni tänaseni.</source>
        <translation>The date is in the future: readings can be entered up to today.</translation>
    </message>
    <message>
        <source>Kuupäev on ebausutav: näit saab olla võetud alates 01.01.1990.</source>
        <translation>The date is implausible: a reading can have been taken from 01.01.1990 on.</translation>
    </message>
    <message>
        <source>Näit pole arv: sisestage arvesti näit numbritega, nt „012345“.</source>
        <translation>The reading is not a number: enter the meter&apos;s reading in digits, e.g. &quot;012345&quot;.</translation>
    </message>
    <message>
        <source>Uus näidik sisestage kujul „number tüüp“ (nt „1.8.0 24h“); arvestil ei tohi sellist näidikut veel olla.</source>
        <translation>Enter a new register as &quot;number type&quot; (e.g. &quot;1.8.0 24h&quot;); the meter must not have such a register yet.</translation>
    </message>
    <message>
        <source>Sellel päeval on selle näidiku jaoks juba portaalist loetud näit.</source>
        <translation>This register already has a reading from the portal for that day.</translation>
    </message>
    <message>
        <source>Portaalist loetud näit jääb nii, nagu see talletati.</source>
        <translation>A reading read from the portal stays as it was stored.</translation>
    </message>
    <message>
        <source>Seda näitu pole enam olemas.</source>
        <translation>This reading no longer exists.</translation>
    </message>
    <message>
        <source>Oodatud näit on umbes %1.</source>
        <translation>The reading expected is about %1.</translation>
    </message>
    <message>
        <source>Näit on väiksem kui eelmine (%1, %2).</source>
        <translation>The reading is lower than the previous one (%1, %2).</translation>
    </message>
    <message>
        <source>Kui arvesti läks üle nulli, tähendab see %1 kWh %2 päevaga.</source>
        <translation>If the meter went round past zero, that means %1 kWh in %2 days.</translation>
    </message>
    <message>
        <source>See on %1 kWh vähem %2 päevaga.</source>
        <translation>That is %1 kWh less in %2 days.</translation>
    </message>
    <message>
        <source>Kas arvesti läks üle nulli, pandi uus arvesti või on näit vale?</source>
        <translation>Did the meter go round past zero, was a new meter fitted, or is the reading wrong?</translation>
    </message>
    <message>
        <source>Paranda näitu</source>
        <translation>Correct the reading</translation>
    </message>
    <message>
        <source>Näit %1 tähendaks %2 kWh %3 päevaga (eelmine näit %4, %5).</source>
        <translation>The reading %1 would mean %2 kWh in %3 days (previous reading %4, %5).</translation>
    </message>
    <message>
        <source>See on rohkem kui %1 kWh, mida lubavad selle näidiku suurim päevane tarbimine (viiekordselt) või peakaitse.</source>
        <translation>That is more than the %1 kWh allowed by five times this display&apos;s highest daily use or by the main fuse.</translation>
    </message>
    <message>
        <source>Kas näit on õige?</source>
        <translation>Is the reading right?</translation>
    </message>
    <message>
        <source>Salvesta siiski</source>
        <translation>Store it anyway</translation>
    </message>
    <message>
        <source>Arvestil peab olema number. See number on mitmes tarbimiskohas: valige tarbimiskoht ja arvesti loendist.</source>
        <translation>A meter needs a number. This number is at several consumption points: choose the point and the meter from the list.</translation>
    </message>
    <message>
        <source>Lisa näit</source>
        <translation>Add reading</translation>
    </message>
    <message>
        <source>Muuda näitu</source>
        <translation>Change reading</translation>
    </message>
</context>
<context>
    <name>ReadingReminder</name>
    <message>
        <source>Näidu teatamise aeg: %1</source>
        <translation>Time to report a reading: %1</translation>
    </message>
    <message>
        <source>Voltiva: näidu teatamine</source>
        <translation>Voltiva: reporting a reading</translation>
    </message>
    <message>
        <source>Näit on teatamata: %1</source>
        <translation>Reading not reported yet: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n päeva üle tähtaja</source>
        <comment>days overdue</comment>
        <translation>
            <numerusform>%n day overdue</numerusform>
            <numerusform>%n days overdue</numerusform>
        </translation>
    </message>
    <message>
        <source>täna</source>
        <translation>today</translation>
    </message>
    <message numerus="yes">
        <source>%n päeva pärast</source>
        <comment>days from today</comment>
        <translation>
            <numerusform>in %n day</numerusform>
            <numerusform>in %n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadingsLog</name>
    <message>
        <source>väli „näidu kuupäev“ on ebausutav: %1, lubatud %2 kuni %3</source>
        <translation>the field “reading date” is implausible: %1, allowed %2 to %3</translation>
    </message>
</context>
<context>
    <name>ReckoningsModel</name>
    <message>
        <source>hind puudub</source>
        <translation>no price</translation>
    </message>
    <message>
        <source>Näidik</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Algus</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Lõpp</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Päevi</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>kWh/päev</source>
        <translation>kWh/day</translation>
    </message>
    <message>
        <source>Hind €/kWh</source>
        <translation>Price €/kWh</translation>
    </message>
    <message>
        <source>Summa €</source>
        <translation>Total €</translation>
    </message>
    <message>
        <source>Märkused</source>
        <translation>Remarks</translation>
    </message>
</context>
<context>
    <name>RegisterNames</name>
    <message>
        <source>24h</source>
        <translation>24h</translation>
    </message>
    <message>
        <source>päev</source>
        <translation>day</translation>
    </message>
    <message>
        <source>öö</source>
        <translation>night</translation>
    </message>
    <message>
        <source>üld</source>
        <comment>a total register</comment>
        <translation>total</translation>
    </message>
    <message>
        <source>kontroll</source>
        <comment>a control register</comment>
        <translation>check</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>see ei ole tavaline fail: importida saab ainult faile, mitte torusid, seadmeid ega kaustu</source>
        <translation>this is no regular file: only files can be imported, not pipes, devices or folders</translation>
    </message>
    <message>
        <source>faili ei saa lugeda: %1</source>
        <translation>the file cannot be read: %1</translation>
    </message>
    <message>
        <source>faili ei ole</source>
        <translation>there is no such file</translation>
    </message>
</context>
<context>
    <name>RemarkNames</name>
    <message>
        <source>kontrollnäidik, kokkuvõtetesse ei arvata</source>
        <translation>check register, counted in no total</translation>
    </message>
    <message>
        <source>näidiku tüüp &quot;%1&quot; on tundmatu, kokkuvõtetesse ei arvata</source>
        <translation>register type &quot;%1&quot; is unknown, counted in no total</translation>
    </message>
    <message>
        <source>näit langes: arvesti vahetus või parandus, kogus 0</source>
        <translation>reading dropped: meter exchanged or corrected, counted 0</translation>
    </message>
    <message numerus="yes">
        <source>arvesti läks üle nulli (%n kohta)</source>
        <translation>
            <numerusform>meter went over zero (%n digit)</numerusform>
            <numerusform>meter went over zero (%n digits)</numerusform>
        </translation>
    </message>
    <message>
        <source>näit väljaspool oodatud vahemikku</source>
        <translation>reading outside the expected range</translation>
    </message>
    <message>
        <source>näit &quot;%1&quot; ebausutava kuupäevaga %2 jäeti välja</source>
        <translation>reading &quot;%1&quot; of the implausible day %2 left out</translation>
    </message>
    <message>
        <source>hind puudub</source>
        <translation>no price</translation>
    </message>
    <message numerus="yes">
        <source>hind puudub %n päeval</source>
        <translation>
            <numerusform>no price on %n day</numerusform>
            <numerusform>no price on %n days</numerusform>
        </translation>
    </message>
    <message>
        <source>arvutatud</source>
        <comment>the part of a total the meter has no register for</comment>
        <translation>worked out</translation>
    </message>
    <message>
        <source>ebausutav kogus, arvestatud 0</source>
        <translation>implausible amount, counted 0</translation>
    </message>
    <message>
        <source>näit &quot;%1&quot; (%2) pole arv</source>
        <translation>reading &quot;%1&quot; (%2) is not a number</translation>
    </message>
    <message>
        <source>sama päeva varasem näit &quot;%1&quot; (%2) asendatud</source>
        <translation>earlier reading &quot;%1&quot; of the same day (%2) replaced</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Seaded</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Sisesta oma elektrimüüja iseteeninduse alguslehekülje aadress. Seda saab hiljem muuta nupust „Seaded“.</source>
        <translation>Enter the address of your electricity supplier&apos;s self-service start page. You can change it later under “Settings”.</translation>
    </message>
    <message>
        <source>Iseteeninduse algusaadress:</source>
        <translation>Portal start address:</translation>
    </message>
    <message>
        <source>Keel:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Andmebaas:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>SQL-logi:</source>
        <translation>SQL log:</translation>
    </message>
    <message>
        <source>Aadress peab algama http:// või https:// ja nimetama serveri.</source>
        <translation>The address must start with http:// or https:// and name a server.</translation>
    </message>
    <message>
        <source>süsteemi keel</source>
        <translation>system language</translation>
    </message>
    <message>
        <source>eesti keel</source>
        <translation>eesti keel</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>русский</source>
        <translation>русский</translation>
    </message>
    <message>
        <source>Uus keel hakkab kehtima Voltiva järgmisel käivitamisel.</source>
        <translation>A new language takes effect the next time Voltiva starts.</translation>
    </message>
    <message>
        <source>Meenuta, kui portaal ootab peagi näitu</source>
        <translation>Remind me when the portal soon expects a reading</translation>
    </message>
    <message>
        <source>Meeldetuletus:</source>
        <translation>Reminder:</translation>
    </message>
    <message>
        <source>Varukoopiad:</source>
        <translation>Backups:</translation>
    </message>
    <message>
        <source>Vali kaust…</source>
        <translation>Choose folder…</translation>
    </message>
    <message>
        <source> päeva</source>
        <translation> days</translation>
    </message>
    <message>
        <source>Varunda nüüd</source>
        <translation>Back up now</translation>
    </message>
    <message>
        <source>Taasta varukoopiast…</source>
        <translation>Restore from backup…</translation>
    </message>
    <message>
        <source>Uus varukoopia, kui viimane on vanem kui:</source>
        <translation>A new backup when the latest is older than:</translation>
    </message>
    <message>
        <source>Hoitakse alles viimased:</source>
        <translation>Keep the latest:</translation>
    </message>
    <message>
        <source>Varukoopiate kaust</source>
        <translation>Backup folder</translation>
    </message>
    <message>
        <source>Taasta varukoopiast</source>
        <translation>Restore from backup</translation>
    </message>
    <message>
        <source>Varukoopiad (*.fbk);;Kõik failid (*)</source>
        <translation>Backups (*.fbk);;All files (*)</translation>
    </message>
    <message>
        <source>Andmebaas asendatakse varukoopiaga %1. Pärast varukoopia tegemist salvestatu kaob; praegune andmebaas jääb alles kõrvale. Jätkata?</source>
        <translation>The database will be replaced with the backup %1. Whatever was stored after the backup was made is lost; the current database is kept aside. Continue?</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Voltiva töötab juba: teine avatud Voltiva hoiab andmebaasi enda käes. Sulge see ja käivita Voltiva uuesti.</source>
        <translation>Voltiva is already running and the other window holds the database. Close it and start Voltiva again.</translation>
    </message>
    <message>
        <source>Andmebaasi fail %1 on kahjustatud. Taasta see varukoopiast või nimeta see ümber, siis loob Voltiva uue.</source>
        <translation>The database file %1 is damaged. Restore it from a backup, or rename it and Voltiva makes a new one.</translation>
    </message>
    <message>
        <source>Andmebaasi draiver puudub. Paigalda pakett libqt6sql6-ibase ja käivita Voltiva uuesti.</source>
        <translation>The database driver is missing. Install the package libqt6sql6-ibase and start Voltiva again.</translation>
    </message>
    <message>
        <source>Andmebaasi mootor puudub. Paigalda pakett firebird3.0-server-core ja käivita Voltiva uuesti.</source>
        <translation>The database engine is missing. Install the package firebird3.0-server-core and start Voltiva again.</translation>
    </message>
    <message>
        <source>Kausta %1 ei saa kasutada. Kontrolli, et dokumentide kaust on olemas ja sinu kirjutatav.</source>
        <translation>The folder %1 cannot be used. Check that your Documents folder exists and that you can write to it.</translation>
    </message>
    <message>
        <source>Andmebaasi ei saanud avada.</source>
        <translation>The database could not be opened.</translation>
    </message>
</context>
<context>
    <name>StoreFailure</name>
    <message>
        <source>andmebaasi viga</source>
        <translation>database error</translation>
    </message>
</context>
<context>
    <name>StoredDataTab</name>
    <message>
        <source>Arvestid</source>
        <translation>Meters</translation>
    </message>
    <message>
        <source>Näidud</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Tarbimiskoht</source>
        <translation>Consumption point</translation>
    </message>
    <message>
        <source>Lepingu nr.</source>
        <translation>Contract no.</translation>
    </message>
    <message>
        <source>Kaitse</source>
        <translation>Fuse</translation>
    </message>
    <message>
        <source>Faaside arv</source>
        <translation>Phases</translation>
    </message>
    <message>
        <source>Pakett</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>Arvesti nr</source>
        <translation>Meter no.</translation>
    </message>
    <message>
        <source>Tüüp</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Näidiku nr</source>
        <translation>Register no.</translation>
    </message>
    <message>
        <source>Näidu kuupäev</source>
        <translation>Reading date</translation>
    </message>
    <message>
        <source>Näit</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Tarbimiskohad</source>
        <translation>Consumption points</translation>
    </message>
    <message>
        <source>Järgmine näit</source>
        <translation>Next reading</translation>
    </message>
    <message>
        <source>käsitsi</source>
        <translation>by hand</translation>
    </message>
    <message>
        <source>failist</source>
        <translation>from a file</translation>
    </message>
    <message>
        <source>Portaalist loetud näit: jääb nii, nagu talletati</source>
        <translation>Read from the portal: it stays as stored</translation>
    </message>
    <message>
        <source>Teie enda sisestatud näit: seda saab muuta ja eemaldada</source>
        <translation>Entered by you: it can be changed and removed</translation>
    </message>
    <message>
        <source>CSV-fail näitudega</source>
        <translation>CSV file with readings</translation>
    </message>
    <message>
        <source>CSV-failid (*.csv *.txt);;Kõik failid (*)</source>
        <translation>CSV files (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Importimata read</source>
        <translation>Lines not imported</translation>
    </message>
    <message>
        <source>Lisa näit…</source>
        <translation>Add reading…</translation>
    </message>
    <message>
        <source>Muuda näitu…</source>
        <translation>Change reading…</translation>
    </message>
    <message>
        <source>Eemalda näit</source>
        <translation>Remove reading</translation>
    </message>
    <message>
        <source>Impordi CSV…</source>
        <translation>Import CSV…</translation>
    </message>
    <message>
        <source>Sisestatud</source>
        <translation>Entered</translation>
    </message>
    <message>
        <source>Näit on väljaspool oodatud vahemikku: kontrolli seda.</source>
        <translation>The reading is outside its expected range: please check it.</translation>
    </message>
    <message>
        <source>Valige näit, mida muuta või eemaldada.</source>
        <translation>Select the reading to change or remove.</translation>
    </message>
    <message>
        <source>Portaalist loetud näit jääb nii, nagu talletati: muuta ja eemaldada saab ainult enda sisestatud näite.</source>
        <translation>A reading read from the portal stays as stored: only readings you entered can be changed or removed.</translation>
    </message>
    <message>
        <source>Kas eemaldada näit %1 (%2)? Arvestused arvutatakse uuesti.</source>
        <translation>Remove the reading %1 (%2)? The reckonings are worked out again.</translation>
    </message>
    <message>
        <source>Võta import tagasi…</source>
        <translation>Take import back…</translation>
    </message>
    <message>
        <source>Vii näidud teisele arvestile…</source>
        <translation>Move readings to another meter…</translation>
    </message>
    <message>
        <source>Eemalda arvesti…</source>
        <translation>Remove meter…</translation>
    </message>
    <message>
        <source>Eemalda tarbimiskoht…</source>
        <translation>Remove consumption point…</translation>
    </message>
    <message>
        <source>Ühtegi importi ei ole, mida tagasi võtta.</source>
        <translation>There is no import to take back.</translation>
    </message>
    <message>
        <source>Milline import tagasi võtta?</source>
        <translation>Which import should be taken back?</translation>
    </message>
    <message>
        <source>Võta tagasi…</source>
        <translation>Take back…</translation>
    </message>
    <message>
        <source>Kas eemaldada tarbimiskoht %1 koos kõigi selle arvestite, näitude ja arvestustega?</source>
        <translation>Remove the consumption point %1 with all its meters, readings and reckonings?</translation>
    </message>
    <message>
        <source>Kas eemaldada arvesti %1 koos kõigi selle näitude ja arvestustega?</source>
        <translation>Remove the meter %1 with all its readings and reckonings?</translation>
    </message>
    <message>
        <source>Millisele arvestile viia arvesti %1 näidud?</source>
        <translation>Which meter should the readings of meter %1 go to?</translation>
    </message>
    <message>
        <source>Vii üle</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Võta import tagasi</source>
        <translation>Take import back</translation>
    </message>
    <message>
        <source>Eemalda tarbimiskoht</source>
        <translation>Remove consumption point</translation>
    </message>
    <message>
        <source>Eemalda arvesti</source>
        <translation>Remove meter</translation>
    </message>
    <message>
        <source>Vii näidud teisele arvestile</source>
        <translation>Move readings to another meter</translation>
    </message>
    <message>
        <source>Pinge (V)</source>
        <translation>Voltage (V)</translation>
    </message>
</context>
<context>
    <name>TariffEditor</name>
    <message>
        <source>Kuni:</source>
        <translation>Until:</translation>
    </message>
    <message>
        <source>Pakett:</source>
        <translation>Package:</translation>
    </message>
    <message>
        <source>Nimi:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Näidik:</source>
        <translation>Register:</translation>
    </message>
    <message>
        <source>Hind:</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>Alates:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Lisa</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Muuda valitud</source>
        <translation>Change selected</translation>
    </message>
    <message>
        <source>Lõpeta valitud</source>
        <translation>End selected</translation>
    </message>
    <message>
        <source>Valige tabelist hind, mida muuta või lõpetada.</source>
        <translation>Choose the price to change or end in the table.</translation>
    </message>
    <message>
        <source>Hind salvestatud, arvestused ümber arvutatud.</source>
        <translation>Price saved, periods updated.</translation>
    </message>
    <message>
        <source>kõik paketid</source>
        <translation>all packages</translation>
    </message>
    <message>
        <source>Sisestage hinnale nimi.</source>
        <translation>Enter a name for the price.</translation>
    </message>
    <message>
        <source>Nimi on liiga pikk (kuni 25 märki).</source>
        <translation>The name is too long (25 characters at most).</translation>
    </message>
    <message>
        <source>Paketi nimi on liiga pikk (kuni 25 märki).</source>
        <translation>The package name is too long (25 characters at most).</translation>
    </message>
    <message>
        <source>Hind peab olema suurem kui 0 ja kuni 10 €/kWh.</source>
        <translation>The price must be above 0 and at most 10 €/kWh.</translation>
    </message>
    <message>
        <source>Sisestage alguskuupäev.</source>
        <translation>Enter the start date.</translation>
    </message>
    <message>
        <source>Lõppkuupäev ei saa olla enne alguskuupäeva.</source>
        <translation>The end date cannot be before the start date.</translation>
    </message>
    <message>
        <source>Seda hinda enam ei ole.</source>
        <translation>This price no longer exists.</translation>
    </message>
    <message>
        <source>Uus hind alates…</source>
        <translation>New price from…</translation>
    </message>
    <message>
        <source>Vormis pole midagi muudetud: hind jäi samaks.</source>
        <translation>Nothing was changed in the form: the price stays as it is.</translation>
    </message>
    <message>
        <source>Mis päevaga hind „%1” lõpeb?</source>
        <translation>On which day does the price &quot;%1&quot; end?</translation>
    </message>
    <message>
        <source>Mis päevast uus hind kehtib? Praegune hind lõpeb päev varem.</source>
        <translation>From which day does the new price apply? The current price ends the day before.</translation>
    </message>
    <message>
        <source>Vormis ei ole valitud hind sellisena, nagu see praegu salvestatud on: midagi ei muudetud. Klõpsake real, et see uuesti vormi laadida.</source>
        <translation>The form does not hold the selected price as it is stored now, so nothing was changed. Click the row to load it into the form again.</translation>
    </message>
    <message>
        <source>hind kWh kohta</source>
        <translation>price per kWh</translation>
    </message>
    <message>
        <source>Liik:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>Hinnad (€/kWh) ja kuutasud (€ kuus), koos käibemaksuga</source>
        <translation>Prices (€/kWh) and monthly fees (€ a month), VAT included</translation>
    </message>
    <message>
        <source>Tarbimiskoht:</source>
        <translation>Consumption point:</translation>
    </message>
    <message>
        <source>Valige kuutasu tarbimiskoht loendist.</source>
        <translation>Choose the fee&apos;s consumption point from the list.</translation>
    </message>
    <message>
        <source>Mis päevaga kuutasu „%1” lõpeb?</source>
        <translation>On which day does the monthly fee &quot;%1&quot; end?</translation>
    </message>
    <message>
        <source>Mis päevast uus kuutasu kehtib? Praegune kuutasu lõpeb päev varem.</source>
        <translation>From which day does the new monthly fee apply? The current fee ends the day before.</translation>
    </message>
    <message>
        <source>Kuutasu salvestatud.</source>
        <translation>Monthly fee saved.</translation>
    </message>
    <message>
        <source>kõik tarbimiskohad</source>
        <translation>all consumption points</translation>
    </message>
    <message>
        <source>kuutasu</source>
        <translation>monthly fee</translation>
    </message>
    <message>
        <source>Sisestage kuutasule nimi.</source>
        <translation>Enter a name for the monthly fee.</translation>
    </message>
    <message>
        <source>Kuutasu peab olema suurem kui 0 ja kuni 1000 € kuus.</source>
        <translation>The monthly fee must be above 0 and at most 1000 € a month.</translation>
    </message>
    <message>
        <source>Sellel tarbimiskohal on sel ajal juba sama nimega kuutasu: lõpetage see enne uue lisamist.</source>
        <translation>This consumption point already has a monthly fee of that name at that time: end it before adding a new one.</translation>
    </message>
    <message>
        <source>Seda kuutasu enam ei ole.</source>
        <translation>This monthly fee no longer exists.</translation>
    </message>
    <message>
        <source>Kuutasu peab olema arv, näiteks %1.</source>
        <translation>The monthly fee must be a number, for example %1.</translation>
    </message>
    <message>
        <source>Hind peab olema arv, näiteks %1.</source>
        <translation>The price must be a number, for example %1.</translation>
    </message>
    <message>
        <source>Lõpeta kuutasu</source>
        <translation>End monthly fee</translation>
    </message>
    <message>
        <source>Lõpeta hind</source>
        <translation>End price</translation>
    </message>
    <message>
        <source>Uus kuutasu</source>
        <translation>New monthly fee</translation>
    </message>
    <message>
        <source>Uus hind</source>
        <translation>New price</translation>
    </message>
    <message>
        <source>Arve osa:</source>
        <translation>Bill part:</translation>
    </message>
    <message>
        <source>kõik näidikud</source>
        <translation>all registers</translation>
    </message>
    <message>
        <source>Valige näidik: kõik, 24h, päev või öö.</source>
        <translation>Choose a register: all, 24h, day or night.</translation>
    </message>
    <message>
        <source>Selles arve osas on sellel paketil ja näidikul sel ajal juba hind: lõpetage see enne uue lisamist.</source>
        <translation>This part of the bill already has a price for this package and register at that time: end it before adding a new one.</translation>
    </message>
</context>
<context>
    <name>TariffTableModel</name>
    <message>
        <source>Pakett</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>Nimi</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Hind €/kWh</source>
        <translation>Price €/kWh</translation>
    </message>
    <message>
        <source>Alates</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Kuni</source>
        <translation>Until</translation>
    </message>
    <message>
        <source>Arve osa</source>
        <translation>Bill part</translation>
    </message>
    <message>
        <source>Näidik</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Kuutasu € kuus</source>
        <translation>Monthly fee € a month</translation>
    </message>
</context>
<context>
    <name>YearTotalsModel</name>
    <message>
        <source>%1 (%2–%3, võrreldud %4 samade päevadega)</source>
        <translation>%1 (%2–%3, compared with the same days of %4)</translation>
    </message>
    <message>
        <source>Aasta</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>Muutus</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <source>sh kuutasud €</source>
        <translation>incl. monthly fees €</translation>
    </message>
    <message>
        <source>%1 (%2–%3, %4 päeva)</source>
        <translation>%1 (%2–%3, %4 days)</translation>
    </message>
    <message>
        <source>%1, hinnang</source>
        <translation>%1, estimate</translation>
    </message>
</context>
</TS>
