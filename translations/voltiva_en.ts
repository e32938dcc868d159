<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="et">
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
        <source>Kirjutab kausta &lt;kaust&gt; failid readings.csv, reckonings.csv ja months.csv ning lõpetab, ilma aknata. Andmebaasi ainult loetakse.</source>
        <translation>Writes readings.csv, reckonings.csv and months.csv into &lt;folder&gt; and ends, without a window. The database is only read.</translation>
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
</context>
<context>
    <name>ConsumptionTab</name>
    <message>
        <source>Veel pole midagi näidata</source>
        <translation>Nothing to show yet</translation>
    </message>
    <message>
        <source>Ekspordi CSV…</source>
        <translation>Export CSV…</translation>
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
        <source>Osal arvestustel hind puudub: lisage hind allpool.</source>
        <translation>Some periods have no price: add one below.</translation>
    </message>
    <message>
        <source>Kaust CSV-failidele</source>
        <translation>Folder for the CSV files</translation>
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
</context>
<context>
    <name>CsvExportCommand</name>
    <message>
        <source>Kasutus: voltiva --export-csv KAUST [--csv-separator MÄRK]</source>
        <translation>Usage: voltiva --export-csv FOLDER [--csv-separator CHARACTER]</translation>
    </message>
    <message>
        <source>Eraldaja peab olema üks märk (mitte jutumärk ega reavahetus) või sõna tab.</source>
        <translation>The separator must be one character (not a quote or a line break) or the word tab.</translation>
    </message>
    <message>
        <source>Andmebaasi ei ole: %1</source>
        <translation>No database: %1</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Eksporditud %1, %2 ja %3 kausta %4</source>
        <comment>readings, reckonings, months, folder</comment>
        <translation>Exported %1, %2 and %3 to %4</translation>
    </message>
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
        <source>%n mõõtjat</source>
        <translation>
            <numerusform>%n meter</numerusform>
            <numerusform>%n meters</numerusform>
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
        <source>Ekspordin CSV-faile…</source>
        <translation>Exporting CSV files…</translation>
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
</context>
<context>
    <name>PortalTab</name>
    <message>
        <source>        Luban programmil logida tarbimiskohtade infot !</source>
        <translation>        Allow the program to log my consumption points</translation>
    </message>
    <message>
        <source>Tarbimiskoha näitude järelkontrolli / statistika moodul 0.19 -  Koostaja</source>
        <translation>Meter-reading check and statistics 0.19 - by</translation>
    </message>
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
        <source>Pinge</source>
        <translation>Voltage</translation>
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
        <source>Hinnad, €/kWh koos käibemaksuga</source>
        <translation>Prices, €/kWh with VAT</translation>
    </message>
    <message>
        <source>Hind peab olema arv, näiteks 0,1543.</source>
        <translation>The price must be a number, for example 0.1543.</translation>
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
        <source>Valige näidiku tüüp: 24h, päev või öö.</source>
        <translation>Choose a register type: 24h, day or night.</translation>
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
        <source>Sellel paketil ja näidikul on sel ajal juba hind: lõpetage see enne uue lisamist.</source>
        <translation>This package and register already have a price for that time: end it before adding a new one.</translation>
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
        <source>Tüüp</source>
        <translation>Type</translation>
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
</context>
<context>
    <name>YearTotalsModel</name>
    <message>
        <source>%1 (%2–%3, võrreldud %4 samade päevadega)</source>
        <translation>%1 (%2–%3, compared with the same days of %4)</translation>
    </message>
    <message>
        <source>%1 (%2–%3)</source>
        <translation>%1 (%2–%3)</translation>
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
</context>
</TS>
