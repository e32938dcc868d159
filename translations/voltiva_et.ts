<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et" sourcelanguage="et">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Andmebaasi ei saa avada:</source>
        <translation>Andmebaasi ei saa avada:</translation>
    </message>
</context>
<context>
    <name>BackupMessages</name>
    <message>
        <source>Varukoopia on tehtud ja kontrollitud: %1</source>
        <translation>Varukoopia on tehtud ja kontrollitud: %1</translation>
    </message>
    <message>
        <source>Andmebaas on taastatud varukoopiast %1.</source>
        <translation>Andmebaas on taastatud varukoopiast %1.</translation>
    </message>
    <message>
        <source>Varasem andmebaas on alles failina %1.</source>
        <translation>Varasem andmebaas on alles failina %1.</translation>
    </message>
    <message>
        <source>Varukoopia kontroll ebaõnnestus: sellest taastatud andmebaas ei vasta praegusele. Faili ei loeta varukoopiaks.</source>
        <translation>Varukoopia kontroll ebaõnnestus: sellest taastatud andmebaas ei vasta praegusele. Faili ei loeta varukoopiaks.</translation>
    </message>
    <message>
        <source>See fail ei ole terve Voltiva varukoopia. Andmebaasi ei muudetud.</source>
        <translation>See fail ei ole terve Voltiva varukoopia. Andmebaasi ei muudetud.</translation>
    </message>
    <message>
        <source>Andmebaas on avatud teises töötavas Voltivas. Sulge see ja proovi uuesti; andmebaasi ei muudetud.</source>
        <translation>Andmebaas on avatud teises töötavas Voltivas. Sulge see ja proovi uuesti; andmebaasi ei muudetud.</translation>
    </message>
    <message>
        <source>Andmebaas asub serveris; selle taastab serveri haldaja. Andmebaasi ei muudetud.</source>
        <translation>Andmebaas asub serveris; selle taastab serveri haldaja. Andmebaasi ei muudetud.</translation>
    </message>
    <message>
        <source>Varukoopiat ei saanud kirjutada.</source>
        <translation>Varukoopiat ei saanud kirjutada.</translation>
    </message>
    <message>
        <source>See fail on andmebaas, selle kaaslane või Voltiva kasutuses olev fail. Varukoopia ei kirjuta seda üle; vali teine failinimi.</source>
        <translation>See fail on andmebaas, selle kaaslane või Voltiva kasutuses olev fail. Varukoopia ei kirjuta seda üle; vali teine failinimi.</translation>
    </message>
    <message>
        <source>Selle nimega fail on juba olemas. Varukoopia ei kirjuta olemasolevat faili üle; vali teine failinimi.</source>
        <translation>Selle nimega fail on juba olemas. Varukoopia ei kirjuta olemasolevat faili üle; vali teine failinimi.</translation>
    </message>
    <message>
        <source>Muudatust ei tehtud, sest enne seda tehtav varukoopia ebaõnnestus.</source>
        <translation>Muudatust ei tehtud, sest enne seda tehtav varukoopia ebaõnnestus.</translation>
    </message>
    <message>
        <source>Varukoopia %1 on tehtud tulevikus kuupäeval; seda ei arvestata ega kustutata. Kontrolli arvuti kella.</source>
        <translation>Varukoopia %1 on tehtud tulevikus kuupäeval; seda ei arvestata ega kustutata. Kontrolli arvuti kella.</translation>
    </message>
    <message>
        <source>Taastatud andmebaasi ei saanud kirjutada: kettal pole ruumi, andmekausta ei saa kirjutada või seda pole. Andmebaasi ei muudetud.</source>
        <translation>Taastatud andmebaasi ei saanud kirjutada: kettal pole ruumi, andmekausta ei saa kirjutada või seda pole. Andmebaasi ei muudetud.</translation>
    </message>
    <message>
        <source>Faili %1 ei ole või see pole fail. Andmebaasi ei muudetud.</source>
        <translation>Faili %1 ei ole või see pole fail. Andmebaasi ei muudetud.</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Teine Voltiva hoiab faili %1 avatuna</source>
        <translation>Teine Voltiva hoiab faili %1 avatuna</translation>
    </message>
    <message>
        <source>Kausta %1 ei saa kirjutada: %2</source>
        <translation>Kausta %1 ei saa kirjutada: %2</translation>
    </message>
    <message>
        <source>Faili %1 lõpus olev kontrollsumma on rikutud</source>
        <translation>Faili %1 lõpus olev kontrollsumma on rikutud</translation>
    </message>
    <message>
        <source>%1 on teise programmi andmebaasi varukoopia: %2</source>
        <translation>%1 on teise programmi andmebaasi varukoopia: %2</translation>
    </message>
    <message>
        <source>%1 sisaldab teisi ridu kui tegemise ajal: %2</source>
        <translation>%1 sisaldab teisi ridu kui tegemise ajal: %2</translation>
    </message>
    <message>
        <source>Faili %1 ei saa hoida failina %2</source>
        <translation>Faili %1 ei saa hoida failina %2</translation>
    </message>
</context>
<context>
    <name>BackupWriter</name>
    <message>
        <source>Varukoopia kontrollimiseks pole ajutist kausta: %1</source>
        <translation>Varukoopia kontrollimiseks pole ajutist kausta: %1</translation>
    </message>
    <message>
        <source>Taastatud varukoopias on teised read kui andmebaasis: </source>
        <translation>Taastatud varukoopias on teised read kui andmebaasis: </translation>
    </message>
</context>
<context>
    <name>BillPart</name>
    <message>
        <source>energia</source>
        <translation>energia</translation>
    </message>
    <message>
        <source>võrgutasu</source>
        <translation>võrgutasu</translation>
    </message>
    <message>
        <source>taastuvenergia tasu</source>
        <translation>taastuvenergia tasu</translation>
    </message>
    <message>
        <source>aktsiis</source>
        <translation>aktsiis</translation>
    </message>
    <message>
        <source>muu</source>
        <translation>muu</translation>
    </message>
</context>
<context>
    <name>ColumnCheck</name>
    <message>
        <source>väli „%1“ on liiga pikk: %2 märki, lubatud %3</source>
        <translation>väli „%1“ on liiga pikk: %2 märki, lubatud %3</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>aadress</source>
        <translation>aadress</translation>
    </message>
    <message>
        <source>lepingu number</source>
        <translation>lepingu number</translation>
    </message>
    <message>
        <source>pakett</source>
        <translation>pakett</translation>
    </message>
    <message>
        <source>järgmise näidu kuupäev</source>
        <translation>järgmise näidu kuupäev</translation>
    </message>
    <message>
        <source>arvesti number</source>
        <translation>arvesti number</translation>
    </message>
    <message>
        <source>näidiku number</source>
        <translation>näidiku number</translation>
    </message>
    <message>
        <source>näidiku tüüp</source>
        <translation>näidiku tüüp</translation>
    </message>
    <message>
        <source>näit</source>
        <translation>näit</translation>
    </message>
    <message>
        <source>arvesti tüüp</source>
        <translation>arvesti tüüp</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Voltiva hoiab kodu elektritarbimise ajalugu: see loeb elektrimüüja iseteeninduse
lepingute ja näitude lehekülge, mis on avatud Voltiva enda brauseris, ja salvestab
need kohalikku andmebaasi.</source>
        <translation>Voltiva hoiab kodu elektritarbimise ajalugu: see loeb elektrimüüja iseteeninduse
lepingute ja näitude lehekülge, mis on avatud Voltiva enda brauseris, ja salvestab
need kohalikku andmebaasi.</translation>
    </message>
    <message>
        <source>kaust</source>
        <translation>kaust</translation>
    </message>
    <message>
        <source>Koos --export-csv: väljade eraldaja, üks märk või &quot;tab&quot; (vaikimisi &apos;;&apos;, kui kümnendmärk on koma, muidu &apos;,&apos;).</source>
        <translation>Koos --export-csv: väljade eraldaja, üks märk või &quot;tab&quot; (vaikimisi &apos;;&apos;, kui kümnendmärk on koma, muidu &apos;,&apos;).</translation>
    </message>
    <message>
        <source>eraldaja</source>
        <translation>eraldaja</translation>
    </message>
    <message>
        <source>Kirjutab standardveaväljundisse ka Qt ja brauserimootori enda teated, mida vaikimisi ei näidata.</source>
        <translation>Kirjutab standardveaväljundisse ka Qt ja brauserimootori enda teated, mida vaikimisi ei näidata.</translation>
    </message>
    <message>
        <source>Võimalikud võtmed loetleb voltiva --help.</source>
        <translation>Võimalikud võtmed loetleb voltiva --help.</translation>
    </message>
    <message>
        <source>Kirjutab kausta &lt;kaust&gt; failid readings.csv, reckonings.csv, months.csv ja household.csv ning lõpetab, ilma aknata. Andmebaasi ainult loetakse.</source>
        <translation>Kirjutab kausta &lt;kaust&gt; failid readings.csv, reckonings.csv, months.csv ja household.csv ning lõpetab, ilma aknata. Andmebaasi ainult loetakse.</translation>
    </message>
    <message>
        <source>Teeb andmebaasist varukoopia faili &lt;fail&gt;, kontrollib seda ja lõpetab, ilma aknata.</source>
        <translation>Teeb andmebaasist varukoopia faili &lt;fail&gt;, kontrollib seda ja lõpetab, ilma aknata.</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>fail</translation>
    </message>
    <message>
        <source>Taastab andmebaasi varukoopiast &lt;fail&gt; ja lõpetab, ilma aknata. Senine andmebaas jääb alles nimega voltiva.fdb.before-restore-&lt;kuupäev&gt;.</source>
        <translation>Taastab andmebaasi varukoopiast &lt;fail&gt; ja lõpetab, ilma aknata. Senine andmebaas jääb alles nimega voltiva.fdb.before-restore-&lt;kuupäev&gt;.</translation>
    </message>
    <message>
        <source>Koos --import-csv: lubab luua tarbimiskohad ja arvestid, mida andmebaasis veel ei ole. Ilma selleta need loetletakse ja midagi ei salvestata.</source>
        <translation>Koos --import-csv: lubab luua tarbimiskohad ja arvestid, mida andmebaasis veel ei ole. Ilma selleta need loetletakse ja midagi ei salvestata.</translation>
    </message>
    <message>
        <source>Loeb failist &lt;fail&gt; näidud andmebaasi (kas kõik või mitte ühtegi) ja lõpetab, ilma aknata. Puuduva kohaliku andmebaasi loob.</source>
        <translation>Loeb failist &lt;fail&gt; näidud andmebaasi (kas kõik või mitte ühtegi) ja lõpetab, ilma aknata. Puuduva kohaliku andmebaasi loob.</translation>
    </message>
    <message>
        <source>Koos --import-csv: loob serveris uue tühja andmebaasi, kui serveris seda ei ole. Ilma selleta keeldub import, sest puuduv andmebaas võib olla ajutiselt kättesaamatu.</source>
        <translation>Koos --import-csv: loob serveris uue tühja andmebaasi, kui serveris seda ei ole. Ilma selleta keeldub import, sest puuduv andmebaas võib olla ajutiselt kättesaamatu.</translation>
    </message>
    <message>
        <source>tundmatu võti „%1“</source>
        <translation>tundmatu võti „%1“</translation>
    </message>
    <message>
        <source>võtmel %1 puudub väärtus: %2</source>
        <translation>võtmel %1 puudub väärtus: %2</translation>
    </message>
    <message>
        <source>võtmel %1 puudub väärtus</source>
        <translation>võtmel %1 puudub väärtus</translation>
    </message>
    <message>
        <source>võti %1 ei võta väärtust, anti „%2“</source>
        <translation>võti %1 ei võta väärtust, anti „%2“</translation>
    </message>
    <message>
        <source>võti %1 on antud mitu korda</source>
        <translation>võti %1 on antud mitu korda</translation>
    </message>
    <message>
        <source>%1 ja %2 on kaks eri käsku: anna korraga üks</source>
        <translation>%1 ja %2 on kaks eri käsku: anna korraga üks</translation>
    </message>
    <message>
        <source>võti %1 käib ainult koos võtmega %2</source>
        <translation>võti %1 käib ainult koos võtmega %2</translation>
    </message>
    <message>
        <source>üleliigne argument „%1“</source>
        <translation>üleliigne argument „%1“</translation>
    </message>
    <message>
        <source>võtme %1 väärtus „%2“ ei sobi: eraldaja peab olema üks märk (mitte jutumärk ega reavahetus) või sõna tab</source>
        <translation>võtme %1 väärtus „%2“ ei sobi: eraldaja peab olema üks märk (mitte jutumärk ega reavahetus) või sõna tab</translation>
    </message>
</context>
<context>
    <name>ConsumptionTab</name>
    <message>
        <source>Veel pole midagi näidata</source>
        <translation>Veel pole midagi näidata</translation>
    </message>
    <message>
        <source>Tarbimine kuude kaupa, kWh</source>
        <translation>Tarbimine kuude kaupa, kWh</translation>
    </message>
    <message>
        <source>Kulu kuude kaupa, €</source>
        <translation>Kulu kuude kaupa, €</translation>
    </message>
    <message>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <source>Aasta:</source>
        <translation>Aasta:</translation>
    </message>
    <message>
        <source>kõik aastad</source>
        <translation>kõik aastad</translation>
    </message>
    <message>
        <source>Valige tarbimiskoht ja arvesti vahekaardil „Tarbimiskoht / näidud“.</source>
        <translation>Valige tarbimiskoht ja arvesti vahekaardil „Tarbimiskoht / näidud“.</translation>
    </message>
    <message>
        <source>Tarbimiskoht ja arvesti:</source>
        <translation>Tarbimiskoht ja arvesti:</translation>
    </message>
    <message>
        <source>kogu majapidamine</source>
        <translation>kogu majapidamine</translation>
    </message>
    <message>
        <source>%1 – arvesti %2</source>
        <translation>%1 – arvesti %2</translation>
    </message>
    <message>
        <source>Kogu majapidamine: kõik tarbimiskohad ja arvestid kokku</source>
        <translation>Kogu majapidamine: kõik tarbimiskohad ja arvestid kokku</translation>
    </message>
    <message>
        <source>energia €</source>
        <translation>energia €</translation>
    </message>
    <message>
        <source>kuutasud €</source>
        <translation>kuutasud €</translation>
    </message>
    <message>
        <source>Aasta %1 prognoos: umbes %2 kWh ja %3 € (%4 seisuga %5 kWh ja %6 €, ülejäänud kuud nagu aastal %7)</source>
        <translation>Aasta %1 prognoos: umbes %2 kWh ja %3 € (%4 seisuga %5 kWh ja %6 €, ülejäänud kuud nagu aastal %7)</translation>
    </message>
    <message>
        <source>Ekspordi tööraamat ja CSV…</source>
        <translation>Ekspordi tööraamat ja CSV…</translation>
    </message>
    <message>
        <source>Kaust tööraamatule ja CSV-failidele</source>
        <translation>Kaust tööraamatule ja CSV-failidele</translation>
    </message>
    <message>
        <source>Graafikud</source>
        <translation>Graafikud</translation>
    </message>
    <message>
        <source>Kuud</source>
        <translation>Kuud</translation>
    </message>
    <message>
        <source>Aastad</source>
        <translation>Aastad</translation>
    </message>
    <message>
        <source>Arvestused</source>
        <translation>Arvestused</translation>
    </message>
    <message>
        <source>Hinnad</source>
        <translation>Hinnad</translation>
    </message>
    <message>
        <source>Osal arvestustel hind puudub: lisage hind vahekaardil „Hinnad“.</source>
        <translation>Osal arvestustel hind puudub: lisage hind vahekaardil „Hinnad“.</translation>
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
            <numerusform>%n näit</numerusform>
            <numerusform>%n näitu</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (tagasi võetud %2)</source>
        <translation>%1 (tagasi võetud %2)</translation>
    </message>
    <message>
        <source>Kas võtta tagasi import failist %1 (%2)? Selle lisatud %3 eemaldatakse koos arvestustega. Portaalist loetud, käsitsi sisestatud ja hiljem muudetud näidud jäävad alles.</source>
        <translation>Kas võtta tagasi import failist %1 (%2)? Selle lisatud %3 eemaldatakse koos arvestustega. Portaalist loetud, käsitsi sisestatud ja hiljem muudetud näidud jäävad alles.</translation>
    </message>
    <message>
        <source>Importi ei võetud tagasi: seda ei ole enam andmebaasis.</source>
        <translation>Importi ei võetud tagasi: seda ei ole enam andmebaasis.</translation>
    </message>
    <message>
        <source>See import on juba tagasi võetud.</source>
        <translation>See import on juba tagasi võetud.</translation>
    </message>
    <message>
        <source>Import võeti tagasi: eemaldati %1.</source>
        <translation>Import võeti tagasi: eemaldati %1.</translation>
    </message>
    <message>
        <source>Koos nendega eemaldati impordi loodud tühjad arvestid (%1) ja tarbimiskohad (%2).</source>
        <translation>Koos nendega eemaldati impordi loodud tühjad arvestid (%1) ja tarbimiskohad (%2).</translation>
    </message>
    <message>
        <source>Midagi ei muudetud: seda arvestit või tarbimiskohta ei ole enam andmebaasis.</source>
        <translation>Midagi ei muudetud: seda arvestit või tarbimiskohta ei ole enam andmebaasis.</translation>
    </message>
    <message>
        <source>Näite ei viidud üle: arvestil on portaalist loetud näite, need jäävad nii, nagu talletati.</source>
        <translation>Näite ei viidud üle: arvestil on portaalist loetud näite, need jäävad nii, nagu talletati.</translation>
    </message>
    <message>
        <source>Ei eemaldatud: siin on portaalist loetud näite. Eemaldada saab ainult seda, mille kõik näidud on teie enda sisestatud või imporditud.</source>
        <translation>Ei eemaldatud: siin on portaalist loetud näite. Eemaldada saab ainult seda, mille kõik näidud on teie enda sisestatud või imporditud.</translation>
    </message>
    <message>
        <source>Näite ei viidud üle: valige teine arvesti.</source>
        <translation>Näite ei viidud üle: valige teine arvesti.</translation>
    </message>
    <message>
        <source>Näite ei viidud üle: näidikul %1 on sihtarvestil juba näit päeval %2. Midagi ei muudetud.</source>
        <translation>Näite ei viidud üle: näidikul %1 on sihtarvestil juba näit päeval %2. Midagi ei muudetud.</translation>
    </message>
    <message>
        <source>Tarbimiskoht ja selle %1 eemaldati.</source>
        <translation>Tarbimiskoht ja selle %1 eemaldati.</translation>
    </message>
    <message>
        <source>Arvesti ja selle %1 eemaldati.</source>
        <translation>Arvesti ja selle %1 eemaldati.</translation>
    </message>
    <message>
        <source>Üle viidi %1. Tühja arvesti saab nüüd eemaldada.</source>
        <translation>Üle viidi %1. Tühja arvesti saab nüüd eemaldada.</translation>
    </message>
    <message>
        <source>Andmebaasi viga: midagi ei muudetud.</source>
        <translation>Andmebaasi viga: midagi ei muudetud.</translation>
    </message>
</context>
<context>
    <name>CsvExportCommand</name>
    <message>
        <source>Andmebaasi ei ole: %1</source>
        <translation>Andmebaasi ei ole: %1</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>arvesti number puudub</source>
        <translation>arvesti number puudub</translation>
    </message>
    <message>
        <source>tarbimiskoht puudub</source>
        <translation>tarbimiskoht puudub</translation>
    </message>
    <message>
        <source>arvestit „%1“ ei ole andmebaasis ja failis ei ole tarbimiskohta</source>
        <translation>arvestit „%1“ ei ole andmebaasis ja failis ei ole tarbimiskohta</translation>
    </message>
    <message>
        <source>arvesti „%1“ on mitmes tarbimiskohas: failis peab olema tarbimiskoht</source>
        <translation>arvesti „%1“ on mitmes tarbimiskohas: failis peab olema tarbimiskoht</translation>
    </message>
    <message>
        <source>failis ei ole päiserida</source>
        <translation>failis ei ole päiserida</translation>
    </message>
    <message>
        <source>kuupäev „%1“ ei ole kujul pp.kk.aaaa ega aaaa-kk-pp</source>
        <translation>kuupäev „%1“ ei ole kujul pp.kk.aaaa ega aaaa-kk-pp</translation>
    </message>
    <message>
        <source>kuupäev %1 on ebausutav, lubatud %2 kuni %3</source>
        <translation>kuupäev %1 on ebausutav, lubatud %2 kuni %3</translation>
    </message>
    <message>
        <source>näit „%1“ ei ole arv</source>
        <translation>näit „%1“ ei ole arv</translation>
    </message>
    <message>
        <source>päeval %1 on salvestatud teine näit: %2</source>
        <translation>päeval %1 on salvestatud teine näit: %2</translation>
    </message>
    <message>
        <source>real %1 on sama päeva kohta teine näit: %2</source>
        <translation>real %1 on sama päeva kohta teine näit: %2</translation>
    </message>
    <message>
        <source>uus tarbimiskoht „%1“</source>
        <translation>uus tarbimiskoht „%1“</translation>
    </message>
    <message>
        <source>uus arvesti „%1“ tarbimiskohas „%2“</source>
        <translation>uus arvesti „%1“ tarbimiskohas „%2“</translation>
    </message>
    <message>
        <source>faili ei saa teist korda lugeda</source>
        <translation>faili ei saa teist korda lugeda</translation>
    </message>
    <message>
        <source>arvesti „%1“ näidiku „%2“ näit %3 (%4)</source>
        <translation>arvesti „%1“ näidiku „%2“ näit %3 (%4)</translation>
    </message>
    <message>
        <source>%1 on väiksem kui eelmine (%2, %3): see on %4 kWh vähem %5 päevaga</source>
        <translation>%1 on väiksem kui eelmine (%2, %3): see on %4 kWh vähem %5 päevaga</translation>
    </message>
    <message>
        <source>%1 tähendaks %2 kWh %3 päevaga (eelmine näit %4, %5), rohkem kui %6 kWh, mida lubavad selle näidiku suurim päevane tarbimine (viiekordselt) või peakaitse</source>
        <translation>%1 tähendaks %2 kWh %3 päevaga (eelmine näit %4, %5), rohkem kui %6 kWh, mida lubavad selle näidiku suurim päevane tarbimine (viiekordselt) või peakaitse</translation>
    </message>
    <message>
        <source>uus näidik „%1“ arvestil „%2“</source>
        <translation>uus näidik „%1“ arvestil „%2“</translation>
    </message>
</context>
<context>
    <name>CsvImportCommand</name>
    <message>
        <source>Kui need on õiged, käivita sama käsk uuesti võtmega --yes.</source>
        <translation>Kui need on õiged, käivita sama käsk uuesti võtmega --yes.</translation>
    </message>
    <message>
        <source>Andmebaasi serveris ei ole: faili ei imporditud. Kui andmebaas peaks seal olema (näiteks serveri ketas on ühendamata), paranda server. Uue tühja andmebaasi loomiseks käivita käsk uuesti koos --create-database.</source>
        <translation>Andmebaasi serveris ei ole: faili ei imporditud. Kui andmebaas peaks seal olema (näiteks serveri ketas on ühendamata), paranda server. Uue tühja andmebaasi loomiseks käivita käsk uuesti koos --create-database.</translation>
    </message>
    <message>
        <source>Veerud:</source>
        <translation>Veerud:</translation>
    </message>
    <message>
        <source>Esimesed lisatavad näidud:</source>
        <translation>Esimesed lisatavad näidud:</translation>
    </message>
</context>
<context>
    <name>CsvLayout</name>
    <message>
        <source>päises ei ole näitude veergu: puudub veerg %1 (üks näit real) või registri veerg, mille päis nimetab arvesti ja registri, näiteks „12345678 1.8.1“ (üks päev real)</source>
        <translation>päises ei ole näitude veergu: puudub veerg %1 (üks näit real) või registri veerg, mille päis nimetab arvesti ja registri, näiteks „12345678 1.8.1“ (üks päev real)</translation>
    </message>
    <message>
        <source>päises puudub veerg: %1</source>
        <translation>päises puudub veerg: %1</translation>
    </message>
</context>
<context>
    <name>CsvSheet</name>
    <message>
        <source>faili ei saa lugeda: %1</source>
        <translation>faili ei saa lugeda: %1</translation>
    </message>
    <message>
        <source>rida on pikem kui %1 KB</source>
        <translation>rida on pikem kui %1 KB</translation>
    </message>
    <message>
        <source>fail on kodeeringus UTF-16 või UTF-32: salvesta see UTF-8 või Windows-1257 kodeeringus</source>
        <translation>fail on kodeeringus UTF-16 või UTF-32: salvesta see UTF-8 või Windows-1257 kodeeringus</translation>
    </message>
    <message>
        <source>real on NUL-bait: see ei ole tekstifail</source>
        <translation>real on NUL-bait: see ei ole tekstifail</translation>
    </message>
    <message>
        <source>rida ei ole UTF-8 kodeeringus nagu read enne seda</source>
        <translation>rida ei ole UTF-8 kodeeringus nagu read enne seda</translation>
    </message>
    <message>
        <source>jutumärk jääb rea lõpus lahti: väli ei saa jätkuda järgmisel real</source>
        <translation>jutumärk jääb rea lõpus lahti: väli ei saa jätkuda järgmisel real</translation>
    </message>
</context>
<context>
    <name>DayEdit</name>
    <message>
        <source>Vali kalendrist</source>
        <translation>Vali kalendrist</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message numerus="yes">
        <source>%n näitu</source>
        <translation>
            <numerusform>%n näit</numerusform>
            <numerusform>%n näitu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n arvestust</source>
        <translation>
            <numerusform>%n arvestus</numerusform>
            <numerusform>%n arvestust</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kuud</source>
        <translation>
            <numerusform>%n kuu</numerusform>
            <numerusform>%n kuud</numerusform>
        </translation>
    </message>
    <message>
        <source>Kettal pole piisavalt ruumi: faili %1 ei saanud lõpuni kirjutada. Kausta varasemaid faile ei muudetud.</source>
        <translation>Kettal pole piisavalt ruumi: faili %1 ei saanud lõpuni kirjutada. Kausta varasemaid faile ei muudetud.</translation>
    </message>
    <message>
        <source>Kausta ei saa kirjutada: %1</source>
        <translation>Kausta ei saa kirjutada: %1</translation>
    </message>
    <message>
        <source>Faili ei saa kirjutada: %1 (%2)</source>
        <translation>Faili ei saa kirjutada: %1 (%2)</translation>
    </message>
    <message>
        <source>Andmebaasi viga: andmeid ei saanud lugeda.</source>
        <translation>Andmebaasi viga: andmeid ei saanud lugeda.</translation>
    </message>
    <message>
        <source>Eksporditud tööraamat %1 ja CSV-failid samas kaustas: %2, %3 ja %4</source>
        <comment>workbook, readings, reckonings, months</comment>
        <translation>Eksporditud tööraamat %1 ja CSV-failid samas kaustas: %2, %3 ja %4</translation>
    </message>
</context>
<context>
    <name>ExportTable</name>
    <message>
        <source>tarbimiskoht</source>
        <translation>tarbimiskoht</translation>
    </message>
    <message>
        <source>arvesti</source>
        <translation>arvesti</translation>
    </message>
    <message>
        <source>näidik</source>
        <translation>näidik</translation>
    </message>
    <message>
        <source>tüüp</source>
        <translation>tüüp</translation>
    </message>
    <message>
        <source>kuu</source>
        <translation>kuu</translation>
    </message>
    <message>
        <source>24h kWh</source>
        <translation>24h kWh</translation>
    </message>
    <message>
        <source>päev kWh</source>
        <translation>päev kWh</translation>
    </message>
    <message>
        <source>öö kWh</source>
        <translation>öö kWh</translation>
    </message>
    <message>
        <source>kokku kWh</source>
        <translation>kokku kWh</translation>
    </message>
    <message>
        <source>summa €</source>
        <translation>summa €</translation>
    </message>
    <message>
        <source>kuutasud €</source>
        <translation>kuutasud €</translation>
    </message>
    <message>
        <source>kWh aasta varem</source>
        <translation>kWh aasta varem</translation>
    </message>
    <message>
        <source>kokku € aasta varem</source>
        <translation>kokku € aasta varem</translation>
    </message>
    <message>
        <source>kWh muutus %</source>
        <translation>kWh muutus %</translation>
    </message>
    <message>
        <source>kokku € muutus %</source>
        <translation>kokku € muutus %</translation>
    </message>
    <message>
        <source>päevi</source>
        <translation>päevi</translation>
    </message>
    <message>
        <source>märkused</source>
        <translation>märkused</translation>
    </message>
    <message>
        <source>kuupäev</source>
        <translation>kuupäev</translation>
    </message>
    <message>
        <source>näit</source>
        <translation>näit</translation>
    </message>
    <message>
        <source>näit arvuna</source>
        <translation>näit arvuna</translation>
    </message>
    <message>
        <source>Näidud</source>
        <translation>Näidud</translation>
    </message>
    <message>
        <source>algus</source>
        <translation>algus</translation>
    </message>
    <message>
        <source>lõpp</source>
        <translation>lõpp</translation>
    </message>
    <message>
        <source>eelmine näit</source>
        <translation>eelmine näit</translation>
    </message>
    <message>
        <source>uus näit</source>
        <translation>uus näit</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>kWh päevas</source>
        <translation>kWh päevas</translation>
    </message>
    <message>
        <source>hind €/kWh</source>
        <translation>hind €/kWh</translation>
    </message>
    <message>
        <source>Arvestused</source>
        <translation>Arvestused</translation>
    </message>
    <message>
        <source>Kuud</source>
        <translation>Kuud</translation>
    </message>
    <message>
        <source>Majapidamine</source>
        <translation>Majapidamine</translation>
    </message>
    <message>
        <source>energia €</source>
        <translation>energia €</translation>
    </message>
    <message>
        <source>võrgutasu €</source>
        <translation>võrgutasu €</translation>
    </message>
    <message>
        <source>taastuvenergia tasu €</source>
        <translation>taastuvenergia tasu €</translation>
    </message>
    <message>
        <source>aktsiis €</source>
        <translation>aktsiis €</translation>
    </message>
    <message>
        <source>muu €</source>
        <translation>muu €</translation>
    </message>
    <message>
        <source>arve kokku €</source>
        <translation>arve kokku €</translation>
    </message>
</context>
<context>
    <name>FileTypeNames</name>
    <message>
        <source>Kaust</source>
        <translation>Kaust</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>%1-fail</source>
        <comment>%1: the file name&apos;s ending, as CSV</comment>
        <translation>%1-fail</translation>
    </message>
</context>
<context>
    <name>ImportMessages</name>
    <message>
        <source>Failist %1 lisati %2, juba olemas %3</source>
        <comment>file, readings added, readings skipped</comment>
        <translation>Failist %1 lisati %2, juba olemas %3</translation>
    </message>
    <message numerus="yes">
        <source>%n näitu</source>
        <translation>
            <numerusform>%n näitu</numerusform>
            <numerusform>%n näitu</numerusform>
        </translation>
    </message>
    <message>
        <source>Faili %1 ei imporditud: see ei sobi. Andmebaasi ei muudetud.</source>
        <translation>Faili %1 ei imporditud: see ei sobi. Andmebaasi ei muudetud.</translation>
    </message>
    <message>
        <source>%1, rida %2: %3</source>
        <translation>%1, rida %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Andmebaasi viga: faili ei imporditud.</source>
        <translation>Andmebaasi viga: faili ei imporditud.</translation>
    </message>
    <message>
        <source>Faili %1 ei imporditud: see lisaks andmebaasi uusi ridu, mis vajavad sinu nõusolekut. Andmebaasi ei muudetud.</source>
        <translation>Faili %1 ei imporditud: see lisaks andmebaasi uusi ridu, mis vajavad sinu nõusolekut. Andmebaasi ei muudetud.</translation>
    </message>
    <message>
        <source>Sobiv päis on näiteks „tarbimiskoht;arvesti;näidik;tüüp;kuupäev;näit“ (üks näit real) või „kuupäev;12345678 1.8.1;12345678 1.8.2“ (üks päev real, igal registril oma veerg). Veergude nimed võivad olla ka inglise või vene keeles.</source>
        <translation>Sobiv päis on näiteks „tarbimiskoht;arvesti;näidik;tüüp;kuupäev;näit“ (üks näit real) või „kuupäev;12345678 1.8.1;12345678 1.8.2“ (üks päev real, igal registril oma veerg). Veergude nimed võivad olla ka inglise või vene keeles.</translation>
    </message>
    <message>
        <source>tarbimiskoht</source>
        <translation>tarbimiskoht</translation>
    </message>
    <message>
        <source>arvesti number</source>
        <translation>arvesti number</translation>
    </message>
    <message>
        <source>näidiku number</source>
        <translation>näidiku number</translation>
    </message>
    <message>
        <source>näidiku tüüp</source>
        <translation>näidiku tüüp</translation>
    </message>
    <message>
        <source>kuupäev</source>
        <translation>kuupäev</translation>
    </message>
    <message>
        <source>näit</source>
        <translation>näit</translation>
    </message>
    <message>
        <source>rea arvesti näidiku „%1“ näidud</source>
        <translation>rea arvesti näidiku „%1“ näidud</translation>
    </message>
    <message>
        <source>arvesti „%1“ näidiku „%2“ näidud</source>
        <translation>arvesti „%1“ näidiku „%2“ näidud</translation>
    </message>
    <message>
        <source>jäetakse välja</source>
        <translation>jäetakse välja</translation>
    </message>
    <message>
        <source>%1. veerg „%2“: %3</source>
        <comment>column number, header, meaning</comment>
        <translation>%1. veerg „%2“: %3</translation>
    </message>
    <message>
        <source>arvesti „%1“ näidik „%2“</source>
        <translation>arvesti „%1“ näidik „%2“</translation>
    </message>
    <message>
        <source>%1, arvesti „%2“ näidik „%3“</source>
        <translation>%1, arvesti „%2“ näidik „%3“</translation>
    </message>
    <message>
        <source>rida %1: %2, %3: %4</source>
        <comment>line, where, day, reading</comment>
        <translation>rida %1: %2, %3: %4</translation>
    </message>
    <message>
        <source>%1: arvesti „%2“ näidik „%3“</source>
        <translation>%1: arvesti „%2“ näidik „%3“</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>Impordi CSV</source>
        <translation>Impordi CSV</translation>
    </message>
    <message>
        <source>Loen faili %1…</source>
        <translation>Loen faili %1…</translation>
    </message>
    <message>
        <source>Veerg</source>
        <translation>Veerg</translation>
    </message>
    <message>
        <source>Päis</source>
        <translation>Päis</translation>
    </message>
    <message>
        <source>Tähendus</source>
        <translation>Tähendus</translation>
    </message>
    <message>
        <source>Rida</source>
        <translation>Rida</translation>
    </message>
    <message>
        <source>Tarbimiskoht</source>
        <translation>Tarbimiskoht</translation>
    </message>
    <message>
        <source>Arvesti</source>
        <translation>Arvesti</translation>
    </message>
    <message>
        <source>Näidik</source>
        <translation>Näidik</translation>
    </message>
    <message>
        <source>Kuupäev</source>
        <translation>Kuupäev</translation>
    </message>
    <message>
        <source>Näit</source>
        <translation>Näit</translation>
    </message>
    <message>
        <source>Impordi</source>
        <translation>Impordi</translation>
    </message>
    <message>
        <source>Kuidas veerud aru saadi:</source>
        <translation>Kuidas veerud aru saadi:</translation>
    </message>
    <message>
        <source>Esimesed näidud, nagu need salvestatakse:</source>
        <translation>Esimesed näidud, nagu need salvestatakse:</translation>
    </message>
    <message>
        <source>Failist %1 lisatakse %2, juba olemas %3.</source>
        <comment>file, readings to add, readings stored already</comment>
        <translation>Failist %1 lisatakse %2, juba olemas %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n näitu</source>
        <translation>
            <numerusform>%n näit</numerusform>
            <numerusform>%n näitu</numerusform>
        </translation>
    </message>
    <message>
        <source>jäetakse välja</source>
        <translation>jäetakse välja</translation>
    </message>
    <message>
        <source>Need read ei sobi:</source>
        <translation>Need read ei sobi:</translation>
    </message>
    <message>
        <source>Importides lisatakse ka need uued read ja näidud:</source>
        <translation>Importides lisatakse ka need uued read ja näidud:</translation>
    </message>
    <message>
        <source>Kõik read sobivad.</source>
        <translation>Kõik read sobivad.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Näidu teatamine</source>
        <translation>Näidu teatamine</translation>
    </message>
    <message>
        <source>Tarbimiskoht / näidud</source>
        <translation>Tarbimiskoht / näidud</translation>
    </message>
    <message>
        <source>Tarbimine ja hinnad</source>
        <translation>Tarbimine ja hinnad</translation>
    </message>
    <message>
        <source>Ühendus andmebaasiga on taastatud.</source>
        <translation>Ühendus andmebaasiga on taastatud.</translation>
    </message>
    <message>
        <source>Palun oodake...avan lehekülge %1</source>
        <translation>Palun oodake...avan lehekülge %1</translation>
    </message>
    <message>
        <source>Seadete fail %1 koos andmebaasi parooliga oli teistele kasutajatele loetav. Hoia see ainult enda loetavana: chmod 600 %1</source>
        <translation>Seadete fail %1 koos andmebaasi parooliga oli teistele kasutajatele loetav. Hoia see ainult enda loetavana: chmod 600 %1</translation>
    </message>
    <message>
        <source>Näitude logimiseks valige lehekülg näidud !</source>
        <translation>Näitude logimiseks valige lehekülg näidud !</translation>
    </message>
    <message>
        <source>Andmebaasi viga. Mida andmebaas ütles, näitab kohtspikker.</source>
        <translation>Andmebaasi viga. Mida andmebaas ütles, näitab kohtspikker.</translation>
    </message>
    <message>
        <source>Logimine on välja lülitatud</source>
        <translation>Logimine on välja lülitatud</translation>
    </message>
    <message numerus="yes">
        <source>Salvestatud %1 ja %n muudetud tarbimiskohta</source>
        <comment>%1: the new ones</comment>
        <translation>
            <numerusform>Salvestatud %1 ja %n muudetud tarbimiskoht</numerusform>
            <numerusform>Salvestatud %1 ja %n muudetud tarbimiskohta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n uut</source>
        <comment>new consumption points</comment>
        <translation>
            <numerusform>%n uus</numerusform>
            <numerusform>%n uut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Salvestatud %n uut näitu (%1)</source>
        <comment>%1: the meters</comment>
        <translation>
            <numerusform>Salvestatud %n uus näit (%1)</numerusform>
            <numerusform>Salvestatud %n uut näitu (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Salvestatud %n uut kirjet</source>
        <translation>
            <numerusform>Salvestatud %n uus kirje</numerusform>
            <numerusform>Salvestatud %n uut kirjet</numerusform>
        </translation>
    </message>
    <message>
        <source>Uusi andmeid ei leitud</source>
        <translation>Uusi andmeid ei leitud</translation>
    </message>
    <message>
        <source>Lugemine ebaõnnestus: %1</source>
        <translation>Lugemine ebaõnnestus: %1</translation>
    </message>
    <message>
        <source>Andmebaasiga ei saa ühendust. Proovin uuesti järgmise lehekülje juures; midagi ei lähe kaotsi.</source>
        <translation>Andmebaasiga ei saa ühendust. Proovin uuesti järgmise lehekülje juures; midagi ei lähe kaotsi.</translation>
    </message>
    <message>
        <source>Avan andmebaasi…</source>
        <translation>Avan andmebaasi…</translation>
    </message>
    <message>
        <source>Arvutan arvestusi…</source>
        <translation>Arvutan arvestusi…</translation>
    </message>
    <message>
        <source>Salvestan lehekülje andmeid…</source>
        <translation>Salvestan lehekülje andmeid…</translation>
    </message>
    <message>
        <source>Arvutan arvestuste hinnad ümber…</source>
        <translation>Arvutan arvestuste hinnad ümber…</translation>
    </message>
    <message>
        <source>Loen arvestusi…</source>
        <translation>Loen arvestusi…</translation>
    </message>
    <message>
        <source>Portaali aadress on andmata: sisesta see nupust „Seaded“.</source>
        <translation>Portaali aadress on andmata: sisesta see nupust „Seaded“.</translation>
    </message>
    <message>
        <source>Ootan portaali aadressi: sisesta see avanenud aknasse.</source>
        <translation>Ootan portaali aadressi: sisesta see avanenud aknasse.</translation>
    </message>
    <message>
        <source>Teen andmebaasist varukoopiat…</source>
        <translation>Teen andmebaasist varukoopiat…</translation>
    </message>
    <message>
        <source>Taastan andmebaasi varukoopiast…</source>
        <translation>Taastan andmebaasi varukoopiast…</translation>
    </message>
    <message>
        <source>Impordin CSV-faili…</source>
        <translation>Impordin CSV-faili…</translation>
    </message>
    <message>
        <source>Andmebaas on varukoopiast taastatud.</source>
        <translation>Andmebaas on varukoopiast taastatud.</translation>
    </message>
    <message>
        <source>Serveris ei ole andmebaasi %1.

Kui see peaks seal olema (näiteks serveri ketas on ühendamata), vali „Lõpeta“ ja paranda server. „Loo uus andmebaas“ loob serverisse uue tühja andmebaasi.</source>
        <translation>Serveris ei ole andmebaasi %1.

Kui see peaks seal olema (näiteks serveri ketas on ühendamata), vali „Lõpeta“ ja paranda server. „Loo uus andmebaas“ loob serverisse uue tühja andmebaasi.</translation>
    </message>
    <message>
        <source>Loo uus andmebaas</source>
        <translation>Loo uus andmebaas</translation>
    </message>
    <message>
        <source>Lõpeta</source>
        <translation>Lõpeta</translation>
    </message>
    <message numerus="yes">
        <source>%n arvestit</source>
        <translation>
            <numerusform>%n arvesti</numerusform>
            <numerusform>%n arvestit</numerusform>
        </translation>
    </message>
    <message>
        <source>Ekspordin tööraamatut ja CSV-faile…</source>
        <translation>Ekspordin tööraamatut ja CSV-faile…</translation>
    </message>
</context>
<context>
    <name>MonthTotalsModel</name>
    <message>
        <source>Kuu</source>
        <translation>Kuu</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>kWh aasta varem</source>
        <translation>kWh aasta varem</translation>
    </message>
    <message>
        <source>Muutus</source>
        <translation>Muutus</translation>
    </message>
    <message>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <source>€ aasta varem</source>
        <translation>€ aasta varem</translation>
    </message>
    <message>
        <source>osa kuust, %1 päeva</source>
        <translation>osa kuust, %1 päeva</translation>
    </message>
    <message>
        <source>hinnang</source>
        <translation>hinnang</translation>
    </message>
    <message>
        <source>hind puudub %1 päeval</source>
        <translation>hind puudub %1 päeval</translation>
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
        <translation>„%1“ kirjutab arve teisiti kui rida %2 („%3“)</translation>
    </message>
    <message>
        <source>näidust „%1“ ei selgu, kas „%2“ on kümnendmärk või tuhandete eraldaja, ja failis pole arvu, mis seda näitaks</source>
        <translation>näidust „%1“ ei selgu, kas „%2“ on kümnendmärk või tuhandete eraldaja, ja failis pole arvu, mis seda näitaks</translation>
    </message>
</context>
<context>
    <name>PortalTab</name>
    <message>
        <source>Tagasi</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>Edasi</source>
        <translation>Edasi</translation>
    </message>
    <message>
        <source>Laadi uuesti</source>
        <translation>Laadi uuesti</translation>
    </message>
    <message>
        <source>Peata</source>
        <translation>Peata</translation>
    </message>
    <message>
        <source>Algus</source>
        <translation>Algus</translation>
    </message>
    <message>
        <source>Seaded</source>
        <translation>Seaded</translation>
    </message>
    <message>
        <source>Portaali aadress on andmata</source>
        <translation>Portaali aadress on andmata</translation>
    </message>
    <message>
        <source>Voltiva avab siin sinu elektrimüüja iseteeninduse, kui tead selle alguslehekülje aadressi.</source>
        <translation>Voltiva avab siin sinu elektrimüüja iseteeninduse, kui tead selle alguslehekülje aadressi.</translation>
    </message>
    <message>
        <source>Vajuta ülal nuppu „Seaded“ (%1) ja sisesta aadress, näiteks portaal.example.ee. Sama leht avaneb siis nupust „Algus“.</source>
        <translation>Vajuta ülal nuppu „Seaded“ (%1) ja sisesta aadress, näiteks portaal.example.ee. Sama leht avaneb siis nupust „Algus“.</translation>
    </message>
    <message>
        <source>Arvesti %1, näidik %2 (%3): viimane näit %4 (%5)</source>
        <translation>Arvesti %1, näidik %2 (%3): viimane näit %4 (%5)</translation>
    </message>
    <message>
        <source>%1; oodatavat näitu pole millest arvutada</source>
        <translation>%1; oodatavat näitu pole millest arvutada</translation>
    </message>
    <message>
        <source>%1; täna oodatav %2 (vahemik %3–%4)</source>
        <translation>%1; täna oodatav %2 (vahemik %3–%4)</translation>
    </message>
    <message>
        <source>Luban programmil logida tarbimiskohtade infot!</source>
        <translation>Luban programmil logida tarbimiskohtade infot!</translation>
    </message>
    <message>
        <source>Tarbimiskoha näitude järelkontrolli ja statistika moodul 0.19. Koostaja:</source>
        <translation>Tarbimiskoha näitude järelkontrolli ja statistika moodul 0.19. Koostaja:</translation>
    </message>
</context>
<context>
    <name>ReadingDialog</name>
    <message>
        <source>Salvestatud arvesti või uue arvesti number</source>
        <translation>Salvestatud arvesti või uue arvesti number</translation>
    </message>
    <message>
        <source>Salvestatud näidik või uus kujul „number tüüp“, nt „1.8.0 24h“</source>
        <translation>Salvestatud näidik või uus kujul „number tüüp“, nt „1.8.0 24h“</translation>
    </message>
    <message>
        <source>Tarbimiskoht</source>
        <translation>Tarbimiskoht</translation>
    </message>
    <message>
        <source>Arvesti</source>
        <translation>Arvesti</translation>
    </message>
    <message>
        <source>Näidik</source>
        <translation>Näidik</translation>
    </message>
    <message>
        <source>Kuupäev</source>
        <translation>Kuupäev</translation>
    </message>
    <message>
        <source>Näit</source>
        <translation>Näit</translation>
    </message>
    <message>
        <source>Näitu ei saanud salvestada: %1</source>
        <translation>Näitu ei saanud salvestada: %1</translation>
    </message>
    <message>
        <source>Läks üle nulli</source>
        <translation>Läks üle nulli</translation>
    </message>
    <message>
        <source>Uus arvesti</source>
        <translation>Uus arvesti</translation>
    </message>
    <message>
        <source>Sisestage uue arvesti number ja vajutage OK.</source>
        <translation>Sisestage uue arvesti number ja vajutage OK.</translation>
    </message>
    <message>
        <source>Sellel päeval on selle näidiku jaoks juba teie sisestatud näit. Kas muuta seda?</source>
        <translation>Sellel päeval on selle näidiku jaoks juba teie sisestatud näit. Kas muuta seda?</translation>
    </message>
    <message>
        <source>Kuupäev on tulevikus: näitu saab sisestada kuni tänaseni.</source>
        <translation>Kuupäev on tulevikus: näitu saab sisestada kuni tänaseni.</translation>
    </message>
    <message>
        <source>Kuupäev on ebausutav: näit saab olla võetud alates 01.01.1990.</source>
        <translation>Kuupäev on ebausutav: näit saab olla võetud alates 01.01.1990.</translation>
    </message>
    <message>
        <source>Näit pole arv: sisestage arvesti näit numbritega, nt „012345“.</source>
        <translation>Näit pole arv: sisestage arvesti näit numbritega, nt „012345“.</translation>
    </message>
    <message>
        <source>Uus näidik sisestage kujul „number tüüp“ (nt „1.8.0 24h“); arvestil ei tohi sellist näidikut veel olla.</source>
        <translation>Uus näidik sisestage kujul „number tüüp“ (nt „1.8.0 24h“); arvestil ei tohi sellist näidikut veel olla.</translation>
    </message>
    <message>
        <source>Sellel päeval on selle näidiku jaoks juba portaalist loetud näit.</source>
        <translation>Sellel päeval on selle näidiku jaoks juba portaalist loetud näit.</translation>
    </message>
    <message>
        <source>Portaalist loetud näit jääb nii, nagu see talletati.</source>
        <translation>Portaalist loetud näit jääb nii, nagu see talletati.</translation>
    </message>
    <message>
        <source>Seda näitu pole enam olemas.</source>
        <translation>Seda näitu pole enam olemas.</translation>
    </message>
    <message>
        <source>Oodatud näit on umbes %1.</source>
        <translation>Oodatud näit on umbes %1.</translation>
    </message>
    <message>
        <source>Näit on väiksem kui eelmine (%1, %2).</source>
        <translation>Näit on väiksem kui eelmine (%1, %2).</translation>
    </message>
    <message>
        <source>Kui arvesti läks üle nulli, tähendab see %1 kWh %2 päevaga.</source>
        <translation>Kui arvesti läks üle nulli, tähendab see %1 kWh %2 päevaga.</translation>
    </message>
    <message>
        <source>See on %1 kWh vähem %2 päevaga.</source>
        <translation>See on %1 kWh vähem %2 päevaga.</translation>
    </message>
    <message>
        <source>Kas arvesti läks üle nulli, pandi uus arvesti või on näit vale?</source>
        <translation>Kas arvesti läks üle nulli, pandi uus arvesti või on näit vale?</translation>
    </message>
    <message>
        <source>Paranda näitu</source>
        <translation>Paranda näitu</translation>
    </message>
    <message>
        <source>Näit %1 tähendaks %2 kWh %3 päevaga (eelmine näit %4, %5).</source>
        <translation>Näit %1 tähendaks %2 kWh %3 päevaga (eelmine näit %4, %5).</translation>
    </message>
    <message>
        <source>See on rohkem kui %1 kWh, mida lubavad selle näidiku suurim päevane tarbimine (viiekordselt) või peakaitse.</source>
        <translation>See on rohkem kui %1 kWh, mida lubavad selle näidiku suurim päevane tarbimine (viiekordselt) või peakaitse.</translation>
    </message>
    <message>
        <source>Kas näit on õige?</source>
        <translation>Kas näit on õige?</translation>
    </message>
    <message>
        <source>Salvesta siiski</source>
        <translation>Salvesta siiski</translation>
    </message>
    <message>
        <source>Arvestil peab olema number. See number on mitmes tarbimiskohas: valige tarbimiskoht ja arvesti loendist.</source>
        <translation>Arvestil peab olema number. See number on mitmes tarbimiskohas: valige tarbimiskoht ja arvesti loendist.</translation>
    </message>
    <message>
        <source>Lisa näit</source>
        <translation>Lisa näit</translation>
    </message>
    <message>
        <source>Muuda näitu</source>
        <translation>Muuda näitu</translation>
    </message>
</context>
<context>
    <name>ReadingReminder</name>
    <message>
        <source>Näidu teatamise aeg: %1</source>
        <translation>Näidu teatamise aeg: %1</translation>
    </message>
    <message>
        <source>Voltiva: näidu teatamine</source>
        <translation>Voltiva: näidu teatamine</translation>
    </message>
    <message>
        <source>Näit on teatamata: %1</source>
        <translation>Näit on teatamata: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n päeva üle tähtaja</source>
        <comment>days overdue</comment>
        <translation>
            <numerusform>%n päev üle tähtaja</numerusform>
            <numerusform>%n päeva üle tähtaja</numerusform>
        </translation>
    </message>
    <message>
        <source>täna</source>
        <translation>täna</translation>
    </message>
    <message numerus="yes">
        <source>%n päeva pärast</source>
        <comment>days from today</comment>
        <translation>
            <numerusform>%n päeva pärast</numerusform>
            <numerusform>%n päeva pärast</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadingsLog</name>
    <message>
        <source>väli „näidu kuupäev“ on ebausutav: %1, lubatud %2 kuni %3</source>
        <translation>väli „näidu kuupäev“ on ebausutav: %1, lubatud %2 kuni %3</translation>
    </message>
</context>
<context>
    <name>ReckoningsModel</name>
    <message>
        <source>hind puudub</source>
        <translation>hind puudub</translation>
    </message>
    <message>
        <source>Näidik</source>
        <translation>Näidik</translation>
    </message>
    <message>
        <source>Algus</source>
        <translation>Algus</translation>
    </message>
    <message>
        <source>Lõpp</source>
        <translation>Lõpp</translation>
    </message>
    <message>
        <source>Päevi</source>
        <translation>Päevi</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>kWh/päev</source>
        <translation>kWh/päev</translation>
    </message>
    <message>
        <source>Hind €/kWh</source>
        <translation>Hind €/kWh</translation>
    </message>
    <message>
        <source>Summa €</source>
        <translation>Summa €</translation>
    </message>
    <message>
        <source>Märkused</source>
        <translation>Märkused</translation>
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
        <translation>päev</translation>
    </message>
    <message>
        <source>öö</source>
        <translation>öö</translation>
    </message>
    <message>
        <source>üld</source>
        <comment>a total register</comment>
        <translation>üld</translation>
    </message>
    <message>
        <source>kontroll</source>
        <comment>a control register</comment>
        <translation>kontroll</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>see ei ole tavaline fail: importida saab ainult faile, mitte torusid, seadmeid ega kaustu</source>
        <translation>see ei ole tavaline fail: importida saab ainult faile, mitte torusid, seadmeid ega kaustu</translation>
    </message>
    <message>
        <source>faili ei saa lugeda: %1</source>
        <translation>faili ei saa lugeda: %1</translation>
    </message>
    <message>
        <source>faili ei ole</source>
        <translation>faili ei ole</translation>
    </message>
</context>
<context>
    <name>RemarkNames</name>
    <message>
        <source>kontrollnäidik, kokkuvõtetesse ei arvata</source>
        <translation>kontrollnäidik, kokkuvõtetesse ei arvata</translation>
    </message>
    <message>
        <source>näidiku tüüp &quot;%1&quot; on tundmatu, kokkuvõtetesse ei arvata</source>
        <translation>näidiku tüüp &quot;%1&quot; on tundmatu, kokkuvõtetesse ei arvata</translation>
    </message>
    <message>
        <source>näit langes: arvesti vahetus või parandus, kogus 0</source>
        <translation>näit langes: arvesti vahetus või parandus, kogus 0</translation>
    </message>
    <message numerus="yes">
        <source>arvesti läks üle nulli (%n kohta)</source>
        <translation>
            <numerusform>arvesti läks üle nulli (%n kohta)</numerusform>
            <numerusform>arvesti läks üle nulli (%n kohta)</numerusform>
        </translation>
    </message>
    <message>
        <source>näit väljaspool oodatud vahemikku</source>
        <translation>näit väljaspool oodatud vahemikku</translation>
    </message>
    <message>
        <source>näit &quot;%1&quot; ebausutava kuupäevaga %2 jäeti välja</source>
        <translation>näit &quot;%1&quot; ebausutava kuupäevaga %2 jäeti välja</translation>
    </message>
    <message>
        <source>hind puudub</source>
        <translation>hind puudub</translation>
    </message>
    <message numerus="yes">
        <source>hind puudub %n päeval</source>
        <translation>
            <numerusform>hind puudub %n päeval</numerusform>
            <numerusform>hind puudub %n päeval</numerusform>
        </translation>
    </message>
    <message>
        <source>arvutatud</source>
        <comment>the part of a total the meter has no register for</comment>
        <translation>arvutatud</translation>
    </message>
    <message>
        <source>ebausutav kogus, arvestatud 0</source>
        <translation>ebausutav kogus, arvestatud 0</translation>
    </message>
    <message>
        <source>näit &quot;%1&quot; (%2) pole arv</source>
        <translation>näit &quot;%1&quot; (%2) pole arv</translation>
    </message>
    <message>
        <source>sama päeva varasem näit &quot;%1&quot; (%2) asendatud</source>
        <translation>sama päeva varasem näit &quot;%1&quot; (%2) asendatud</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Seaded</source>
        <translation>Seaded</translation>
    </message>
    <message>
        <source>Sisesta oma elektrimüüja iseteeninduse alguslehekülje aadress. Seda saab hiljem muuta nupust „Seaded“.</source>
        <translation>Sisesta oma elektrimüüja iseteeninduse alguslehekülje aadress. Seda saab hiljem muuta nupust „Seaded“.</translation>
    </message>
    <message>
        <source>Iseteeninduse algusaadress:</source>
        <translation>Iseteeninduse algusaadress:</translation>
    </message>
    <message>
        <source>Keel:</source>
        <translation>Keel:</translation>
    </message>
    <message>
        <source>Andmebaas:</source>
        <translation>Andmebaas:</translation>
    </message>
    <message>
        <source>SQL-logi:</source>
        <translation>SQL-logi:</translation>
    </message>
    <message>
        <source>Aadress peab algama http:// või https:// ja nimetama serveri.</source>
        <translation>Aadress peab algama http:// või https:// ja nimetama serveri.</translation>
    </message>
    <message>
        <source>süsteemi keel</source>
        <translation>süsteemi keel</translation>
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
        <translation>Uus keel hakkab kehtima Voltiva järgmisel käivitamisel.</translation>
    </message>
    <message>
        <source>Meenuta, kui portaal ootab peagi näitu</source>
        <translation>Meenuta, kui portaal ootab peagi näitu</translation>
    </message>
    <message>
        <source>Meeldetuletus:</source>
        <translation>Meeldetuletus:</translation>
    </message>
    <message>
        <source>Varukoopiad:</source>
        <translation>Varukoopiad:</translation>
    </message>
    <message>
        <source>Vali kaust…</source>
        <translation>Vali kaust…</translation>
    </message>
    <message>
        <source> päeva</source>
        <translation> päeva</translation>
    </message>
    <message>
        <source>Varunda nüüd</source>
        <translation>Varunda nüüd</translation>
    </message>
    <message>
        <source>Taasta varukoopiast…</source>
        <translation>Taasta varukoopiast…</translation>
    </message>
    <message>
        <source>Uus varukoopia, kui viimane on vanem kui:</source>
        <translation>Uus varukoopia, kui viimane on vanem kui:</translation>
    </message>
    <message>
        <source>Hoitakse alles viimased:</source>
        <translation>Hoitakse alles viimased:</translation>
    </message>
    <message>
        <source>Varukoopiate kaust</source>
        <translation>Varukoopiate kaust</translation>
    </message>
    <message>
        <source>Taasta varukoopiast</source>
        <translation>Taasta varukoopiast</translation>
    </message>
    <message>
        <source>Varukoopiad (*.fbk);;Kõik failid (*)</source>
        <translation>Varukoopiad (*.fbk);;Kõik failid (*)</translation>
    </message>
    <message>
        <source>Andmebaas asendatakse varukoopiaga %1. Pärast varukoopia tegemist salvestatu kaob; praegune andmebaas jääb alles kõrvale. Jätkata?</source>
        <translation>Andmebaas asendatakse varukoopiaga %1. Pärast varukoopia tegemist salvestatu kaob; praegune andmebaas jääb alles kõrvale. Jätkata?</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Voltiva töötab juba: teine avatud Voltiva hoiab andmebaasi enda käes. Sulge see ja käivita Voltiva uuesti.</source>
        <translation>Voltiva töötab juba: teine avatud Voltiva hoiab andmebaasi enda käes. Sulge see ja käivita Voltiva uuesti.</translation>
    </message>
    <message>
        <source>Andmebaasi fail %1 on kahjustatud. Taasta see varukoopiast või nimeta see ümber, siis loob Voltiva uue.</source>
        <translation>Andmebaasi fail %1 on kahjustatud. Taasta see varukoopiast või nimeta see ümber, siis loob Voltiva uue.</translation>
    </message>
    <message>
        <source>Andmebaasi draiver puudub. Paigalda pakett libqt6sql6-ibase ja käivita Voltiva uuesti.</source>
        <translation>Andmebaasi draiver puudub. Paigalda pakett libqt6sql6-ibase ja käivita Voltiva uuesti.</translation>
    </message>
    <message>
        <source>Andmebaasi mootor puudub. Paigalda pakett firebird3.0-server-core ja käivita Voltiva uuesti.</source>
        <translation>Andmebaasi mootor puudub. Paigalda pakett firebird3.0-server-core ja käivita Voltiva uuesti.</translation>
    </message>
    <message>
        <source>Kausta %1 ei saa kasutada. Kontrolli, et dokumentide kaust on olemas ja sinu kirjutatav.</source>
        <translation>Kausta %1 ei saa kasutada. Kontrolli, et dokumentide kaust on olemas ja sinu kirjutatav.</translation>
    </message>
    <message>
        <source>Andmebaasi ei saanud avada.</source>
        <translation>Andmebaasi ei saanud avada.</translation>
    </message>
</context>
<context>
    <name>StoreFailure</name>
    <message>
        <source>andmebaasi viga</source>
        <translation>andmebaasi viga</translation>
    </message>
</context>
<context>
    <name>StoredDataTab</name>
    <message>
        <source>Arvestid</source>
        <translation>Arvestid</translation>
    </message>
    <message>
        <source>Näidud</source>
        <translation>Näidud</translation>
    </message>
    <message>
        <source>Tarbimiskoht</source>
        <translation>Tarbimiskoht</translation>
    </message>
    <message>
        <source>Lepingu nr.</source>
        <translation>Lepingu nr.</translation>
    </message>
    <message>
        <source>Kaitse</source>
        <translation>Kaitse</translation>
    </message>
    <message>
        <source>Faaside arv</source>
        <translation>Faaside arv</translation>
    </message>
    <message>
        <source>Pakett</source>
        <translation>Pakett</translation>
    </message>
    <message>
        <source>Arvesti nr</source>
        <translation>Arvesti nr</translation>
    </message>
    <message>
        <source>Tüüp</source>
        <translation>Tüüp</translation>
    </message>
    <message>
        <source>Näidiku nr</source>
        <translation>Näidiku nr</translation>
    </message>
    <message>
        <source>Näidu kuupäev</source>
        <translation>Näidu kuupäev</translation>
    </message>
    <message>
        <source>Näit</source>
        <translation>Näit</translation>
    </message>
    <message>
        <source>Tarbimiskohad</source>
        <translation>Tarbimiskohad</translation>
    </message>
    <message>
        <source>Järgmine näit</source>
        <translation>Järgmine näit</translation>
    </message>
    <message>
        <source>käsitsi</source>
        <translation>käsitsi</translation>
    </message>
    <message>
        <source>failist</source>
        <translation>failist</translation>
    </message>
    <message>
        <source>Portaalist loetud näit: jääb nii, nagu talletati</source>
        <translation>Portaalist loetud näit: jääb nii, nagu talletati</translation>
    </message>
    <message>
        <source>Teie enda sisestatud näit: seda saab muuta ja eemaldada</source>
        <translation>Teie enda sisestatud näit: seda saab muuta ja eemaldada</translation>
    </message>
    <message>
        <source>CSV-fail näitudega</source>
        <translation>CSV-fail näitudega</translation>
    </message>
    <message>
        <source>CSV-failid (*.csv *.txt);;Kõik failid (*)</source>
        <translation>CSV-failid (*.csv *.txt);;Kõik failid (*)</translation>
    </message>
    <message>
        <source>Importimata read</source>
        <translation>Importimata read</translation>
    </message>
    <message>
        <source>Lisa näit…</source>
        <translation>Lisa näit…</translation>
    </message>
    <message>
        <source>Muuda näitu…</source>
        <translation>Muuda näitu…</translation>
    </message>
    <message>
        <source>Eemalda näit</source>
        <translation>Eemalda näit</translation>
    </message>
    <message>
        <source>Impordi CSV…</source>
        <translation>Impordi CSV…</translation>
    </message>
    <message>
        <source>Sisestatud</source>
        <translation>Sisestatud</translation>
    </message>
    <message>
        <source>Näit on väljaspool oodatud vahemikku: kontrolli seda.</source>
        <translation>Näit on väljaspool oodatud vahemikku: kontrolli seda.</translation>
    </message>
    <message>
        <source>Valige näit, mida muuta või eemaldada.</source>
        <translation>Valige näit, mida muuta või eemaldada.</translation>
    </message>
    <message>
        <source>Portaalist loetud näit jääb nii, nagu talletati: muuta ja eemaldada saab ainult enda sisestatud näite.</source>
        <translation>Portaalist loetud näit jääb nii, nagu talletati: muuta ja eemaldada saab ainult enda sisestatud näite.</translation>
    </message>
    <message>
        <source>Kas eemaldada näit %1 (%2)? Arvestused arvutatakse uuesti.</source>
        <translation>Kas eemaldada näit %1 (%2)? Arvestused arvutatakse uuesti.</translation>
    </message>
    <message>
        <source>Võta import tagasi…</source>
        <translation>Võta import tagasi…</translation>
    </message>
    <message>
        <source>Vii näidud teisele arvestile…</source>
        <translation>Vii näidud teisele arvestile…</translation>
    </message>
    <message>
        <source>Eemalda arvesti…</source>
        <translation>Eemalda arvesti…</translation>
    </message>
    <message>
        <source>Eemalda tarbimiskoht…</source>
        <translation>Eemalda tarbimiskoht…</translation>
    </message>
    <message>
        <source>Ühtegi importi ei ole, mida tagasi võtta.</source>
        <translation>Ühtegi importi ei ole, mida tagasi võtta.</translation>
    </message>
    <message>
        <source>Milline import tagasi võtta?</source>
        <translation>Milline import tagasi võtta?</translation>
    </message>
    <message>
        <source>Võta tagasi…</source>
        <translation>Võta tagasi…</translation>
    </message>
    <message>
        <source>Kas eemaldada tarbimiskoht %1 koos kõigi selle arvestite, näitude ja arvestustega?</source>
        <translation>Kas eemaldada tarbimiskoht %1 koos kõigi selle arvestite, näitude ja arvestustega?</translation>
    </message>
    <message>
        <source>Kas eemaldada arvesti %1 koos kõigi selle näitude ja arvestustega?</source>
        <translation>Kas eemaldada arvesti %1 koos kõigi selle näitude ja arvestustega?</translation>
    </message>
    <message>
        <source>Millisele arvestile viia arvesti %1 näidud?</source>
        <translation>Millisele arvestile viia arvesti %1 näidud?</translation>
    </message>
    <message>
        <source>Vii üle</source>
        <translation>Vii üle</translation>
    </message>
    <message>
        <source>Võta import tagasi</source>
        <translation>Võta import tagasi</translation>
    </message>
    <message>
        <source>Eemalda tarbimiskoht</source>
        <translation>Eemalda tarbimiskoht</translation>
    </message>
    <message>
        <source>Eemalda arvesti</source>
        <translation>Eemalda arvesti</translation>
    </message>
    <message>
        <source>Vii näidud teisele arvestile</source>
        <translation>Vii näidud teisele arvestile</translation>
    </message>
    <message>
        <source>Pinge (V)</source>
        <translation>Pinge (V)</translation>
    </message>
</context>
<context>
    <name>TariffEditor</name>
    <message>
        <source>Kuni:</source>
        <translation>Kuni:</translation>
    </message>
    <message>
        <source>Pakett:</source>
        <translation>Pakett:</translation>
    </message>
    <message>
        <source>Nimi:</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>Näidik:</source>
        <translation>Näidik:</translation>
    </message>
    <message>
        <source>Hind:</source>
        <translation>Hind:</translation>
    </message>
    <message>
        <source>Alates:</source>
        <translation>Alates:</translation>
    </message>
    <message>
        <source>Lisa</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>Muuda valitud</source>
        <translation>Muuda valitud</translation>
    </message>
    <message>
        <source>Lõpeta valitud</source>
        <translation>Lõpeta valitud</translation>
    </message>
    <message>
        <source>Valige tabelist hind, mida muuta või lõpetada.</source>
        <translation>Valige tabelist hind, mida muuta või lõpetada.</translation>
    </message>
    <message>
        <source>Hind salvestatud, arvestused ümber arvutatud.</source>
        <translation>Hind salvestatud, arvestused ümber arvutatud.</translation>
    </message>
    <message>
        <source>kõik paketid</source>
        <translation>kõik paketid</translation>
    </message>
    <message>
        <source>Sisestage hinnale nimi.</source>
        <translation>Sisestage hinnale nimi.</translation>
    </message>
    <message>
        <source>Nimi on liiga pikk (kuni 25 märki).</source>
        <translation>Nimi on liiga pikk (kuni 25 märki).</translation>
    </message>
    <message>
        <source>Paketi nimi on liiga pikk (kuni 25 märki).</source>
        <translation>Paketi nimi on liiga pikk (kuni 25 märki).</translation>
    </message>
    <message>
        <source>Hind peab olema suurem kui 0 ja kuni 10 €/kWh.</source>
        <translation>Hind peab olema suurem kui 0 ja kuni 10 €/kWh.</translation>
    </message>
    <message>
        <source>Sisestage alguskuupäev.</source>
        <translation>Sisestage alguskuupäev.</translation>
    </message>
    <message>
        <source>Lõppkuupäev ei saa olla enne alguskuupäeva.</source>
        <translation>Lõppkuupäev ei saa olla enne alguskuupäeva.</translation>
    </message>
    <message>
        <source>Seda hinda enam ei ole.</source>
        <translation>Seda hinda enam ei ole.</translation>
    </message>
    <message>
        <source>Uus hind alates…</source>
        <translation>Uus hind alates…</translation>
    </message>
    <message>
        <source>Vormis pole midagi muudetud: hind jäi samaks.</source>
        <translation>Vormis pole midagi muudetud: hind jäi samaks.</translation>
    </message>
    <message>
        <source>Mis päevaga hind „%1” lõpeb?</source>
        <translation>Mis päevaga hind „%1” lõpeb?</translation>
    </message>
    <message>
        <source>Mis päevast uus hind kehtib? Praegune hind lõpeb päev varem.</source>
        <translation>Mis päevast uus hind kehtib? Praegune hind lõpeb päev varem.</translation>
    </message>
    <message>
        <source>Vormis ei ole valitud hind sellisena, nagu see praegu salvestatud on: midagi ei muudetud. Klõpsake real, et see uuesti vormi laadida.</source>
        <translation>Vormis ei ole valitud hind sellisena, nagu see praegu salvestatud on: midagi ei muudetud. Klõpsake real, et see uuesti vormi laadida.</translation>
    </message>
    <message>
        <source>hind kWh kohta</source>
        <translation>hind kWh kohta</translation>
    </message>
    <message>
        <source>Liik:</source>
        <translation>Liik:</translation>
    </message>
    <message>
        <source>Hinnad (€/kWh) ja kuutasud (€ kuus), koos käibemaksuga</source>
        <translation>Hinnad (€/kWh) ja kuutasud (€ kuus), koos käibemaksuga</translation>
    </message>
    <message>
        <source>Tarbimiskoht:</source>
        <translation>Tarbimiskoht:</translation>
    </message>
    <message>
        <source>Valige kuutasu tarbimiskoht loendist.</source>
        <translation>Valige kuutasu tarbimiskoht loendist.</translation>
    </message>
    <message>
        <source>Mis päevaga kuutasu „%1” lõpeb?</source>
        <translation>Mis päevaga kuutasu „%1” lõpeb?</translation>
    </message>
    <message>
        <source>Mis päevast uus kuutasu kehtib? Praegune kuutasu lõpeb päev varem.</source>
        <translation>Mis päevast uus kuutasu kehtib? Praegune kuutasu lõpeb päev varem.</translation>
    </message>
    <message>
        <source>Kuutasu salvestatud.</source>
        <translation>Kuutasu salvestatud.</translation>
    </message>
    <message>
        <source>kõik tarbimiskohad</source>
        <translation>kõik tarbimiskohad</translation>
    </message>
    <message>
        <source>kuutasu</source>
        <translation>kuutasu</translation>
    </message>
    <message>
        <source>Sisestage kuutasule nimi.</source>
        <translation>Sisestage kuutasule nimi.</translation>
    </message>
    <message>
        <source>Kuutasu peab olema suurem kui 0 ja kuni 1000 € kuus.</source>
        <translation>Kuutasu peab olema suurem kui 0 ja kuni 1000 € kuus.</translation>
    </message>
    <message>
        <source>Sellel tarbimiskohal on sel ajal juba sama nimega kuutasu: lõpetage see enne uue lisamist.</source>
        <translation>Sellel tarbimiskohal on sel ajal juba sama nimega kuutasu: lõpetage see enne uue lisamist.</translation>
    </message>
    <message>
        <source>Seda kuutasu enam ei ole.</source>
        <translation>Seda kuutasu enam ei ole.</translation>
    </message>
    <message>
        <source>Kuutasu peab olema arv, näiteks %1.</source>
        <translation>Kuutasu peab olema arv, näiteks %1.</translation>
    </message>
    <message>
        <source>Hind peab olema arv, näiteks %1.</source>
        <translation>Hind peab olema arv, näiteks %1.</translation>
    </message>
    <message>
        <source>Lõpeta kuutasu</source>
        <translation>Lõpeta kuutasu</translation>
    </message>
    <message>
        <source>Lõpeta hind</source>
        <translation>Lõpeta hind</translation>
    </message>
    <message>
        <source>Uus kuutasu</source>
        <translation>Uus kuutasu</translation>
    </message>
    <message>
        <source>Uus hind</source>
        <translation>Uus hind</translation>
    </message>
    <message>
        <source>Arve osa:</source>
        <translation>Arve osa:</translation>
    </message>
    <message>
        <source>kõik näidikud</source>
        <translation>kõik näidikud</translation>
    </message>
    <message>
        <source>Valige näidik: kõik, 24h, päev või öö.</source>
        <translation>Valige näidik: kõik, 24h, päev või öö.</translation>
    </message>
    <message>
        <source>Selles arve osas on sellel paketil ja näidikul sel ajal juba hind: lõpetage see enne uue lisamist.</source>
        <translation>Selles arve osas on sellel paketil ja näidikul sel ajal juba hind: lõpetage see enne uue lisamist.</translation>
    </message>
</context>
<context>
    <name>TariffTableModel</name>
    <message>
        <source>Pakett</source>
        <translation>Pakett</translation>
    </message>
    <message>
        <source>Nimi</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Hind €/kWh</source>
        <translation>Hind €/kWh</translation>
    </message>
    <message>
        <source>Alates</source>
        <translation>Alates</translation>
    </message>
    <message>
        <source>Kuni</source>
        <translation>Kuni</translation>
    </message>
    <message>
        <source>Arve osa</source>
        <translation>Arve osa</translation>
    </message>
    <message>
        <source>Näidik</source>
        <translation>Näidik</translation>
    </message>
    <message>
        <source>Kuutasu € kuus</source>
        <translation>Kuutasu € kuus</translation>
    </message>
</context>
<context>
    <name>YearTotalsModel</name>
    <message>
        <source>%1 (%2–%3, võrreldud %4 samade päevadega)</source>
        <translation>%1 (%2–%3, võrreldud %4 samade päevadega)</translation>
    </message>
    <message>
        <source>Aasta</source>
        <translation>Aasta</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>Muutus</source>
        <translation>Muutus</translation>
    </message>
    <message>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <source>sh kuutasud €</source>
        <translation>sh kuutasud €</translation>
    </message>
    <message>
        <source>%1 (%2–%3, %4 päeva)</source>
        <translation>%1 (%2–%3, %4 päeva)</translation>
    </message>
    <message>
        <source>%1, hinnang</source>
        <translation>%1, hinnang</translation>
    </message>
</context>
</TS>
