<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="et">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Andmebaasi ei saa avada:</source>
        <translation>Не удаётся открыть базу данных:</translation>
    </message>
</context>
<context>
    <name>BackupMessages</name>
    <message>
        <source>Varukoopia on tehtud ja kontrollitud: %1</source>
        <translation>Резервная копия создана и проверена: %1</translation>
    </message>
    <message>
        <source>Andmebaas on taastatud varukoopiast %1.</source>
        <translation>База данных восстановлена из резервной копии %1.</translation>
    </message>
    <message>
        <source>Varasem andmebaas on alles failina %1.</source>
        <translation>Прежняя база данных сохранена в файле %1.</translation>
    </message>
    <message>
        <source>Varukoopia kontroll ebaõnnestus: sellest taastatud andmebaas ei vasta praegusele. Faili ei loeta varukoopiaks.</source>
        <translation>Проверка резервной копии не пройдена: восстановленная из неё база данных не совпадает с текущей. Файл не считается резервной копией.</translation>
    </message>
    <message>
        <source>See fail ei ole terve Voltiva varukoopia. Andmebaasi ei muudetud.</source>
        <translation>Этот файл не является целой резервной копией Voltiva. База данных не изменена.</translation>
    </message>
    <message>
        <source>Andmebaas on avatud teises töötavas Voltivas. Sulge see ja proovi uuesti; andmebaasi ei muudetud.</source>
        <translation>База данных открыта в другой запущенной копии Voltiva. Закройте её и повторите попытку; база данных не изменена.</translation>
    </message>
    <message>
        <source>Andmebaas asub serveris; selle taastab serveri haldaja. Andmebaasi ei muudetud.</source>
        <translation>База данных находится на сервере; её восстанавливает администратор сервера. База данных не изменена.</translation>
    </message>
    <message>
        <source>Varukoopiat ei saanud kirjutada.</source>
        <translation>Не удалось записать резервную копию.</translation>
    </message>
    <message>
        <source>See fail on andmebaas, selle kaaslane või Voltiva kasutuses olev fail. Varukoopia ei kirjuta seda üle; vali teine failinimi.</source>
        <translation>Этот файл — база данных, её спутник или файл, который использует Voltiva. Резервная копия не записывается поверх него; выберите другое имя файла.</translation>
    </message>
    <message>
        <source>Selle nimega fail on juba olemas. Varukoopia ei kirjuta olemasolevat faili üle; vali teine failinimi.</source>
        <translation>Файл с таким именем уже есть. Резервная копия не записывается поверх существующего файла; выберите другое имя файла.</translation>
    </message>
    <message>
        <source>Muudatust ei tehtud, sest enne seda tehtav varukoopia ebaõnnestus.</source>
        <translation>Изменение не сделано, потому что не удалась резервная копия, которая делается перед ним.</translation>
    </message>
    <message>
        <source>Varukoopia %1 on tehtud tulevikus kuupäeval; seda ei arvestata ega kustutata. Kontrolli arvuti kella.</source>
        <translation>Резервная копия %1 сделана датой в будущем; она не учитывается и не удаляется. Проверьте часы компьютера.</translation>
    </message>
    <message>
        <source>Taastatud andmebaasi ei saanud kirjutada: kettal pole ruumi, andmekausta ei saa kirjutada või seda pole. Andmebaasi ei muudetud.</source>
        <translation>Не удалось записать восстановленную базу данных: на диске нет места, в папку данных нельзя записать или её нет. База данных не изменена.</translation>
    </message>
    <message>
        <source>Faili %1 ei ole või see pole fail. Andmebaasi ei muudetud.</source>
        <translation>Файла %1 нет, или это не файл. База данных не изменена.</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Teine Voltiva hoiab faili %1 avatuna</source>
        <translation>Файл %1 открыт в другой запущенной Voltiva</translation>
    </message>
    <message>
        <source>Kausta %1 ei saa kirjutada: %2</source>
        <translation>В папку %1 невозможно записать: %2</translation>
    </message>
    <message>
        <source>Faili %1 lõpus olev kontrollsumma on rikutud</source>
        <translation>Контрольная сумма в конце файла %1 повреждена</translation>
    </message>
    <message>
        <source>%1 on teise programmi andmebaasi varukoopia: %2</source>
        <translation>%1 — резервная копия базы данных другой программы: %2</translation>
    </message>
    <message>
        <source>%1 sisaldab teisi ridu kui tegemise ajal: %2</source>
        <translation>%1 содержит не те строки, что при создании: %2</translation>
    </message>
    <message>
        <source>Faili %1 ei saa hoida failina %2</source>
        <translation>Невозможно сохранить %1 как %2</translation>
    </message>
</context>
<context>
    <name>BackupWriter</name>
    <message>
        <source>Varukoopia kontrollimiseks pole ajutist kausta: %1</source>
        <translation>Нет временной папки для проверки резервной копии: %1</translation>
    </message>
    <message>
        <source>Taastatud varukoopias on teised read kui andmebaasis: </source>
        <translation>В восстановленной резервной копии не те строки, что в базе данных: </translation>
    </message>
</context>
<context>
    <name>BillPart</name>
    <message>
        <source>energia</source>
        <translation>энергия</translation>
    </message>
    <message>
        <source>võrgutasu</source>
        <translation>сетевая плата</translation>
    </message>
    <message>
        <source>taastuvenergia tasu</source>
        <translation>плата за возобновляемую энергию</translation>
    </message>
    <message>
        <source>aktsiis</source>
        <translation>акциз</translation>
    </message>
    <message>
        <source>muu</source>
        <translation>прочее</translation>
    </message>
</context>
<context>
    <name>ColumnCheck</name>
    <message>
        <source>väli „%1“ on liiga pikk: %2 märki, lubatud %3</source>
        <translation>поле «%1» слишком длинное: %2 симв., допустимо %3</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>aadress</source>
        <translation>адрес</translation>
    </message>
    <message>
        <source>lepingu number</source>
        <translation>номер договора</translation>
    </message>
    <message>
        <source>pakett</source>
        <translation>пакет</translation>
    </message>
    <message>
        <source>järgmise näidu kuupäev</source>
        <translation>дата следующего показания</translation>
    </message>
    <message>
        <source>arvesti number</source>
        <translation>номер счётчика</translation>
    </message>
    <message>
        <source>näidiku number</source>
        <translation>номер регистра</translation>
    </message>
    <message>
        <source>näidiku tüüp</source>
        <translation>тип регистра</translation>
    </message>
    <message>
        <source>näit</source>
        <translation>показание</translation>
    </message>
    <message>
        <source>arvesti tüüp</source>
        <translation>тип счётчика</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Voltiva hoiab kodu elektritarbimise ajalugu: see loeb elektrimüüja iseteeninduse
lepingute ja näitude lehekülge, mis on avatud Voltiva enda brauseris, ja salvestab
need kohalikku andmebaasi.</source>
        <translation>Voltiva хранит историю потребления электроэнергии в доме: она читает
страницы договоров и показаний на портале поставщика, открытом во встроенном
браузере, и сохраняет их в локальной базе данных.</translation>
    </message>
    <message>
        <source>kaust</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>Koos --export-csv: väljade eraldaja, üks märk või &quot;tab&quot; (vaikimisi &apos;;&apos;, kui kümnendmärk on koma, muidu &apos;,&apos;).</source>
        <translation>С --export-csv: разделитель полей, один символ или &quot;tab&quot; (по умолчанию &apos;;&apos;, если десятичный знак — запятая, иначе &apos;,&apos;).</translation>
    </message>
    <message>
        <source>eraldaja</source>
        <translation>разделитель</translation>
    </message>
    <message>
        <source>Kirjutab standardveaväljundisse ka Qt ja brauserimootori enda teated, mida vaikimisi ei näidata.</source>
        <translation>Выводит в стандартный поток ошибок и собственные сообщения Qt и браузерного движка, которые по умолчанию скрыты.</translation>
    </message>
    <message>
        <source>Võimalikud võtmed loetleb voltiva --help.</source>
        <translation>Список параметров: voltiva --help.</translation>
    </message>
    <message>
        <source>Kirjutab kausta &lt;kaust&gt; failid readings.csv, reckonings.csv, months.csv ja household.csv ning lõpetab, ilma aknata. Andmebaasi ainult loetakse.</source>
        <translation>Записывает readings.csv, reckonings.csv, months.csv и household.csv в папку &lt;папка&gt; и завершает работу без окна. База данных только читается.</translation>
    </message>
    <message>
        <source>Teeb andmebaasist varukoopia faili &lt;fail&gt;, kontrollib seda ja lõpetab, ilma aknata.</source>
        <translation>Записывает резервную копию базы данных в &lt;файл&gt;, проверяет её и завершает работу, без окна.</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Taastab andmebaasi varukoopiast &lt;fail&gt; ja lõpetab, ilma aknata. Senine andmebaas jääb alles nimega voltiva.fdb.before-restore-&lt;kuupäev&gt;.</source>
        <translation>Восстанавливает базу данных из резервной копии &lt;файл&gt; и завершает работу, без окна. Текущая база данных сохраняется как voltiva.fdb.before-restore-&lt;дата&gt;.</translation>
    </message>
    <message>
        <source>Koos --import-csv: lubab luua tarbimiskohad ja arvestid, mida andmebaasis veel ei ole. Ilma selleta need loetletakse ja midagi ei salvestata.</source>
        <translation>Вместе с --import-csv: разрешает создать места потребления и счётчики, которых ещё нет в базе данных. Без него они перечисляются и ничего не сохраняется.</translation>
    </message>
    <message>
        <source>Loeb failist &lt;fail&gt; näidud andmebaasi (kas kõik või mitte ühtegi) ja lõpetab, ilma aknata. Puuduva kohaliku andmebaasi loob.</source>
        <translation>Читает показания из файла &lt;файл&gt; в базу данных (все или ни одного) и завершает работу, без окна. Создаёт локальную базу данных, если её нет.</translation>
    </message>
    <message>
        <source>Koos --import-csv: loob serveris uue tühja andmebaasi, kui serveris seda ei ole. Ilma selleta keeldub import, sest puuduv andmebaas võib olla ajutiselt kättesaamatu.</source>
        <translation>С --import-csv: создаёт на сервере новую пустую базу данных, если её там нет. Без этого импорт отказывается, так как отсутствующая база данных может быть лишь временно недоступна.</translation>
    </message>
    <message>
        <source>tundmatu võti „%1“</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>võtmel %1 puudub väärtus: %2</source>
        <translation>у параметра %1 нет значения: %2</translation>
    </message>
    <message>
        <source>võtmel %1 puudub väärtus</source>
        <translation>у параметра %1 нет значения</translation>
    </message>
    <message>
        <source>võti %1 ei võta väärtust, anti „%2“</source>
        <translation>параметр %1 не принимает значения, а указано «%2»</translation>
    </message>
    <message>
        <source>võti %1 on antud mitu korda</source>
        <translation>параметр %1 указан несколько раз</translation>
    </message>
    <message>
        <source>%1 ja %2 on kaks eri käsku: anna korraga üks</source>
        <translation>%1 и %2 — две разные команды: укажите одну</translation>
    </message>
    <message>
        <source>võti %1 käib ainult koos võtmega %2</source>
        <translation>параметр %1 используется только вместе с %2</translation>
    </message>
    <message>
        <source>üleliigne argument „%1“</source>
        <translation>лишний аргумент «%1»</translation>
    </message>
    <message>
        <source>võtme %1 väärtus „%2“ ei sobi: eraldaja peab olema üks märk (mitte jutumärk ega reavahetus) või sõna tab</source>
        <translation>значение «%2» параметра %1 не подходит: разделитель должен быть одним символом (не кавычкой и не переводом строки) или словом tab</translation>
    </message>
</context>
<context>
    <name>ConsumptionTab</name>
    <message>
        <source>Veel pole midagi näidata</source>
        <translation>Пока нечего показать</translation>
    </message>
    <message>
        <source>Tarbimine kuude kaupa, kWh</source>
        <translation>Потребление по месяцам, кВт·ч</translation>
    </message>
    <message>
        <source>Kulu kuude kaupa, €</source>
        <translation>Расходы по месяцам, €</translation>
    </message>
    <message>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <source>Aasta:</source>
        <translation>Год:</translation>
    </message>
    <message>
        <source>kõik aastad</source>
        <translation>все годы</translation>
    </message>
    <message>
        <source>Valige tarbimiskoht ja arvesti vahekaardil „Tarbimiskoht / näidud“.</source>
        <translation>Выберите точку потребления и счётчик на вкладке «Точки / показания».</translation>
    </message>
    <message>
        <source>Tarbimiskoht ja arvesti:</source>
        <translation>Место потребления и счётчик:</translation>
    </message>
    <message>
        <source>kogu majapidamine</source>
        <translation>всё домохозяйство</translation>
    </message>
    <message>
        <source>%1 – arvesti %2</source>
        <translation>%1 – счётчик %2</translation>
    </message>
    <message>
        <source>Kogu majapidamine: kõik tarbimiskohad ja arvestid kokku</source>
        <translation>Всё домохозяйство: все места потребления и счётчики вместе</translation>
    </message>
    <message>
        <source>energia €</source>
        <translation>энергия €</translation>
    </message>
    <message>
        <source>kuutasud €</source>
        <translation>ежемесячные платы €</translation>
    </message>
    <message>
        <source>Aasta %1 prognoos: umbes %2 kWh ja %3 € (%4 seisuga %5 kWh ja %6 €, ülejäänud kuud nagu aastal %7)</source>
        <translation>Прогноз на %1 год: около %2 кВт·ч и %3 € (на %4: %5 кВт·ч и %6 €, остальные месяцы как в %7 году)</translation>
    </message>
    <message>
        <source>Ekspordi tööraamat ja CSV…</source>
        <translation>Экспорт книги и CSV…</translation>
    </message>
    <message>
        <source>Kaust tööraamatule ja CSV-failidele</source>
        <translation>Папка для книги и CSV-файлов</translation>
    </message>
    <message>
        <source>Graafikud</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Kuud</source>
        <translation>Месяцы</translation>
    </message>
    <message>
        <source>Aastad</source>
        <translation>Годы</translation>
    </message>
    <message>
        <source>Arvestused</source>
        <translation>Периоды</translation>
    </message>
    <message>
        <source>Hinnad</source>
        <translation>Цены</translation>
    </message>
    <message>
        <source>Osal arvestustel hind puudub: lisage hind vahekaardil „Hinnad“.</source>
        <translation>Для части периодов нет цены: добавьте её на вкладке «Цены».</translation>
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
            <numerusform>%n показание</numerusform>
            <numerusform>%n показания</numerusform>
            <numerusform>%n показаний</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (tagasi võetud %2)</source>
        <translation>%1 (отменён %2)</translation>
    </message>
    <message>
        <source>Kas võtta tagasi import failist %1 (%2)? Selle lisatud %3 eemaldatakse koos arvestustega. Portaalist loetud, käsitsi sisestatud ja hiljem muudetud näidud jäävad alles.</source>
        <translation>Отменить импорт из файла %1 (%2)? Добавленные им %3 будут удалены вместе с расчётами. Показания портала, введённые вручную и изменённые после импорта останутся.</translation>
    </message>
    <message>
        <source>Importi ei võetud tagasi: seda ei ole enam andmebaasis.</source>
        <translation>Импорт не отменён: его больше нет в базе данных.</translation>
    </message>
    <message>
        <source>See import on juba tagasi võetud.</source>
        <translation>Этот импорт уже отменён.</translation>
    </message>
    <message>
        <source>Import võeti tagasi: eemaldati %1.</source>
        <translation>Импорт отменён: удалено %1.</translation>
    </message>
    <message>
        <source>Koos nendega eemaldati impordi loodud tühjad arvestid (%1) ja tarbimiskohad (%2).</source>
        <translation>Вместе с ними удалены пустые счётчики (%1) и точки потребления (%2), созданные импортом.</translation>
    </message>
    <message>
        <source>Midagi ei muudetud: seda arvestit või tarbimiskohta ei ole enam andmebaasis.</source>
        <translation>Ничего не изменено: этого счётчика или точки потребления больше нет в базе данных.</translation>
    </message>
    <message>
        <source>Näite ei viidud üle: arvestil on portaalist loetud näite, need jäävad nii, nagu talletati.</source>
        <translation>Показания не перенесены: у счётчика есть показания портала, они остаются как сохранены.</translation>
    </message>
    <message>
        <source>Ei eemaldatud: siin on portaalist loetud näite. Eemaldada saab ainult seda, mille kõik näidud on teie enda sisestatud või imporditud.</source>
        <translation>Не удалено: здесь есть показания портала. Удалить можно только то, все показания чего введены вами или импортированы.</translation>
    </message>
    <message>
        <source>Näite ei viidud üle: valige teine arvesti.</source>
        <translation>Показания не перенесены: выберите другой счётчик.</translation>
    </message>
    <message>
        <source>Näite ei viidud üle: näidikul %1 on sihtarvestil juba näit päeval %2. Midagi ei muudetud.</source>
        <translation>Показания не перенесены: у шкалы %1 целевого счётчика уже есть показание за %2. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Tarbimiskoht ja selle %1 eemaldati.</source>
        <translation>Точка потребления и её %1 удалены.</translation>
    </message>
    <message>
        <source>Arvesti ja selle %1 eemaldati.</source>
        <translation>Счётчик и его %1 удалены.</translation>
    </message>
    <message>
        <source>Üle viidi %1. Tühja arvesti saab nüüd eemaldada.</source>
        <translation>Перенесено: %1. Пустой счётчик теперь можно удалить.</translation>
    </message>
    <message>
        <source>Andmebaasi viga: midagi ei muudetud.</source>
        <translation>Ошибка базы данных: ничего не изменено.</translation>
    </message>
</context>
<context>
    <name>CsvExportCommand</name>
    <message>
        <source>Andmebaasi ei ole: %1</source>
        <translation>Базы данных нет: %1</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>arvesti number puudub</source>
        <translation>нет номера счётчика</translation>
    </message>
    <message>
        <source>tarbimiskoht puudub</source>
        <translation>нет места потребления</translation>
    </message>
    <message>
        <source>arvestit „%1“ ei ole andmebaasis ja failis ei ole tarbimiskohta</source>
        <translation>счётчика «%1» нет в базе данных, а в файле нет места потребления</translation>
    </message>
    <message>
        <source>arvesti „%1“ on mitmes tarbimiskohas: failis peab olema tarbimiskoht</source>
        <translation>счётчик «%1» есть в нескольких местах потребления: в файле должно быть место потребления</translation>
    </message>
    <message>
        <source>failis ei ole päiserida</source>
        <translation>в файле нет строки заголовков</translation>
    </message>
    <message>
        <source>kuupäev „%1“ ei ole kujul pp.kk.aaaa ega aaaa-kk-pp</source>
        <translation>дата «%1» не в виде дд.мм.гггг или гггг-мм-дд</translation>
    </message>
    <message>
        <source>kuupäev %1 on ebausutav, lubatud %2 kuni %3</source>
        <translation>дата %1 неправдоподобна, допустимо с %2 по %3</translation>
    </message>
    <message>
        <source>näit „%1“ ei ole arv</source>
        <translation>показание «%1» не число</translation>
    </message>
    <message>
        <source>päeval %1 on salvestatud teine näit: %2</source>
        <translation>на %1 сохранено другое показание: %2</translation>
    </message>
    <message>
        <source>real %1 on sama päeva kohta teine näit: %2</source>
        <translation>в строке %1 другое показание за тот же день: %2</translation>
    </message>
    <message>
        <source>uus tarbimiskoht „%1“</source>
        <translation>новое место потребления «%1»</translation>
    </message>
    <message>
        <source>uus arvesti „%1“ tarbimiskohas „%2“</source>
        <translation>новый счётчик «%1» в месте потребления «%2»</translation>
    </message>
    <message>
        <source>faili ei saa teist korda lugeda</source>
        <translation>файл не удаётся прочитать второй раз</translation>
    </message>
    <message>
        <source>arvesti „%1“ näidiku „%2“ näit %3 (%4)</source>
        <translation>показание %3 (%4) регистра «%2» счётчика «%1»</translation>
    </message>
    <message>
        <source>%1 on väiksem kui eelmine (%2, %3): see on %4 kWh vähem %5 päevaga</source>
        <translation>%1 меньше предыдущего (%2, %3): это на %4 кВт·ч меньше за %5 дн.</translation>
    </message>
    <message>
        <source>%1 tähendaks %2 kWh %3 päevaga (eelmine näit %4, %5), rohkem kui %6 kWh, mida lubavad selle näidiku suurim päevane tarbimine (viiekordselt) või peakaitse</source>
        <translation>%1 означало бы %2 кВт·ч за %3 дн. (предыдущее показание %4, %5), больше %6 кВт·ч, которые допускают пятикратный наибольший суточный расход этого регистра или главный предохранитель</translation>
    </message>
    <message>
        <source>uus näidik „%1“ arvestil „%2“</source>
        <translation>новый регистр «%1» у счётчика «%2»</translation>
    </message>
</context>
<context>
    <name>CsvImportCommand</name>
    <message>
        <source>Kui need on õiged, käivita sama käsk uuesti võtmega --yes.</source>
        <translation>Если они верны, запустите ту же команду снова с --yes.</translation>
    </message>
    <message>
        <source>Andmebaasi serveris ei ole: faili ei imporditud. Kui andmebaas peaks seal olema (näiteks serveri ketas on ühendamata), paranda server. Uue tühja andmebaasi loomiseks käivita käsk uuesti koos --create-database.</source>
        <translation>Базы данных на сервере нет: файл не импортирован. Если база данных должна там быть (например, диск сервера не подключён), исправьте сервер. Чтобы создать новую пустую базу данных, запустите команду снова с --create-database.</translation>
    </message>
    <message>
        <source>Veerud:</source>
        <translation>Столбцы:</translation>
    </message>
    <message>
        <source>Esimesed lisatavad näidud:</source>
        <translation>Первые добавляемые показания:</translation>
    </message>
</context>
<context>
    <name>CsvLayout</name>
    <message>
        <source>päises ei ole näitude veergu: puudub veerg %1 (üks näit real) või registri veerg, mille päis nimetab arvesti ja registri, näiteks „12345678 1.8.1“ (üks päev real)</source>
        <translation>в заголовке нет столбца показаний: нет столбца %1 (одно показание в строке) и нет столбца регистра, заголовок которого называет счётчик и регистр, например «12345678 1.8.1» (один день в строке)</translation>
    </message>
    <message>
        <source>päises puudub veerg: %1</source>
        <translation>в заголовке нет столбца: %1</translation>
    </message>
</context>
<context>
    <name>CsvSheet</name>
    <message>
        <source>faili ei saa lugeda: %1</source>
        <translation>файл не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>rida on pikem kui %1 KB</source>
        <translation>строка длиннее %1 КБ</translation>
    </message>
    <message>
        <source>fail on kodeeringus UTF-16 või UTF-32: salvesta see UTF-8 või Windows-1257 kodeeringus</source>
        <translation>файл в кодировке UTF-16 или UTF-32: сохраните его в UTF-8 или Windows-1257</translation>
    </message>
    <message>
        <source>real on NUL-bait: see ei ole tekstifail</source>
        <translation>в строке байт NUL: это не текстовый файл</translation>
    </message>
    <message>
        <source>rida ei ole UTF-8 kodeeringus nagu read enne seda</source>
        <translation>строка не в кодировке UTF-8, как строки перед ней</translation>
    </message>
    <message>
        <source>jutumärk jääb rea lõpus lahti: väli ei saa jätkuda järgmisel real</source>
        <translation>кавычка не закрыта в конце строки: поле не может продолжаться на следующей строке</translation>
    </message>
</context>
<context>
    <name>DayEdit</name>
    <message>
        <source>Vali kalendrist</source>
        <translation>Выбрать в календаре</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message numerus="yes">
        <source>%n näitu</source>
        <translation>
            <numerusform>%n показание</numerusform>
            <numerusform>%n показания</numerusform>
            <numerusform>%n показаний</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n arvestust</source>
        <translation>
            <numerusform>%n расчёт</numerusform>
            <numerusform>%n расчёта</numerusform>
            <numerusform>%n расчётов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kuud</source>
        <translation>
            <numerusform>%n месяц</numerusform>
            <numerusform>%n месяца</numerusform>
            <numerusform>%n месяцев</numerusform>
        </translation>
    </message>
    <message>
        <source>Kettal pole piisavalt ruumi: faili %1 ei saanud lõpuni kirjutada. Kausta varasemaid faile ei muudetud.</source>
        <translation>На диске не хватает места: файл %1 не удалось записать полностью. Прежние файлы в папке не изменены.</translation>
    </message>
    <message>
        <source>Kausta ei saa kirjutada: %1</source>
        <translation>Не удаётся записать в папку: %1</translation>
    </message>
    <message>
        <source>Faili ei saa kirjutada: %1 (%2)</source>
        <translation>Не удаётся записать файл: %1 (%2)</translation>
    </message>
    <message>
        <source>Andmebaasi viga: andmeid ei saanud lugeda.</source>
        <translation>Ошибка базы данных: не удалось прочитать данные.</translation>
    </message>
    <message>
        <source>Eksporditud tööraamat %1 ja CSV-failid samas kaustas: %2, %3 ja %4</source>
        <comment>workbook, readings, reckonings, months</comment>
        <translation>Экспортированы книга %1 и CSV-файлы в той же папке: %2, %3 и %4</translation>
    </message>
</context>
<context>
    <name>ExportTable</name>
    <message>
        <source>tarbimiskoht</source>
        <translation>место потребления</translation>
    </message>
    <message>
        <source>arvesti</source>
        <translation>счётчик</translation>
    </message>
    <message>
        <source>näidik</source>
        <translation>регистр</translation>
    </message>
    <message>
        <source>tüüp</source>
        <translation>тип</translation>
    </message>
    <message>
        <source>kuu</source>
        <translation>месяц</translation>
    </message>
    <message>
        <source>24h kWh</source>
        <translation>24ч кВт·ч</translation>
    </message>
    <message>
        <source>päev kWh</source>
        <translation>день кВт·ч</translation>
    </message>
    <message>
        <source>öö kWh</source>
        <translation>ночь кВт·ч</translation>
    </message>
    <message>
        <source>kokku kWh</source>
        <translation>всего кВт·ч</translation>
    </message>
    <message>
        <source>summa €</source>
        <translation>сумма €</translation>
    </message>
    <message>
        <source>kuutasud €</source>
        <translation>ежемесячные платы €</translation>
    </message>
    <message>
        <source>kWh aasta varem</source>
        <translation>кВт·ч годом ранее</translation>
    </message>
    <message>
        <source>kokku € aasta varem</source>
        <translation>всего € годом ранее</translation>
    </message>
    <message>
        <source>kWh muutus %</source>
        <translation>изменение кВт·ч %</translation>
    </message>
    <message>
        <source>kokku € muutus %</source>
        <translation>изменение всего € %</translation>
    </message>
    <message>
        <source>päevi</source>
        <translation>дней</translation>
    </message>
    <message>
        <source>märkused</source>
        <translation>примечания</translation>
    </message>
    <message>
        <source>kuupäev</source>
        <translation>дата</translation>
    </message>
    <message>
        <source>näit</source>
        <translation>показание</translation>
    </message>
    <message>
        <source>näit arvuna</source>
        <translation>показание числом</translation>
    </message>
    <message>
        <source>Näidud</source>
        <translation>Показания</translation>
    </message>
    <message>
        <source>algus</source>
        <translation>начало</translation>
    </message>
    <message>
        <source>lõpp</source>
        <translation>конец</translation>
    </message>
    <message>
        <source>eelmine näit</source>
        <translation>предыдущее показание</translation>
    </message>
    <message>
        <source>uus näit</source>
        <translation>новое показание</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>кВт·ч</translation>
    </message>
    <message>
        <source>kWh päevas</source>
        <translation>кВт·ч в день</translation>
    </message>
    <message>
        <source>hind €/kWh</source>
        <translation>цена €/кВт·ч</translation>
    </message>
    <message>
        <source>Arvestused</source>
        <translation>Расчёты</translation>
    </message>
    <message>
        <source>Kuud</source>
        <translation>Месяцы</translation>
    </message>
    <message>
        <source>Majapidamine</source>
        <translation>Домохозяйство</translation>
    </message>
    <message>
        <source>energia €</source>
        <translation>энергия €</translation>
    </message>
    <message>
        <source>võrgutasu €</source>
        <translation>сетевая плата €</translation>
    </message>
    <message>
        <source>taastuvenergia tasu €</source>
        <translation>плата за возобновляемую энергию €</translation>
    </message>
    <message>
        <source>aktsiis €</source>
        <translation>акциз €</translation>
    </message>
    <message>
        <source>muu €</source>
        <translation>прочее €</translation>
    </message>
    <message>
        <source>arve kokku €</source>
        <translation>итого по счёту €</translation>
    </message>
</context>
<context>
    <name>FileTypeNames</name>
    <message>
        <source>Kaust</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>%1-fail</source>
        <comment>%1: the file name&apos;s ending, as CSV</comment>
        <translation>Файл %1</translation>
    </message>
</context>
<context>
    <name>ImportMessages</name>
    <message>
        <source>Failist %1 lisati %2, juba olemas %3</source>
        <comment>file, readings added, readings skipped</comment>
        <translation>Из файла %1 добавлено: %2, уже было: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n näitu</source>
        <translation>
            <numerusform>%n показание</numerusform>
            <numerusform>%n показания</numerusform>
            <numerusform>%n показаний</numerusform>
        </translation>
    </message>
    <message>
        <source>Faili %1 ei imporditud: see ei sobi. Andmebaasi ei muudetud.</source>
        <translation>Файл %1 не импортирован: он не подходит. База данных не изменена.</translation>
    </message>
    <message>
        <source>%1, rida %2: %3</source>
        <translation>%1, строка %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Andmebaasi viga: faili ei imporditud.</source>
        <translation>Ошибка базы данных: файл не импортирован.</translation>
    </message>
    <message>
        <source>Faili %1 ei imporditud: see lisaks andmebaasi uusi ridu, mis vajavad sinu nõusolekut. Andmebaasi ei muudetud.</source>
        <translation>Файл %1 не импортирован: он добавил бы в базу данных новые строки, для которых нужно ваше согласие. База данных не изменена.</translation>
    </message>
    <message>
        <source>Sobiv päis on näiteks „tarbimiskoht;arvesti;näidik;tüüp;kuupäev;näit“ (üks näit real) või „kuupäev;12345678 1.8.1;12345678 1.8.2“ (üks päev real, igal registril oma veerg). Veergude nimed võivad olla ka inglise või vene keeles.</source>
        <translation>Подходящий заголовок, например, «tarbimiskoht;arvesti;näidik;tüüp;kuupäev;näit» (одно показание в строке) или «kuupäev;12345678 1.8.1;12345678 1.8.2» (один день в строке, у каждого регистра свой столбец). Названия столбцов могут быть и на английском или русском.</translation>
    </message>
    <message>
        <source>tarbimiskoht</source>
        <translation>место потребления</translation>
    </message>
    <message>
        <source>arvesti number</source>
        <translation>номер счётчика</translation>
    </message>
    <message>
        <source>näidiku number</source>
        <translation>номер регистра</translation>
    </message>
    <message>
        <source>näidiku tüüp</source>
        <translation>тип регистра</translation>
    </message>
    <message>
        <source>kuupäev</source>
        <translation>дата</translation>
    </message>
    <message>
        <source>näit</source>
        <translation>показание</translation>
    </message>
    <message>
        <source>rea arvesti näidiku „%1“ näidud</source>
        <translation>показания регистра «%1» счётчика строки</translation>
    </message>
    <message>
        <source>arvesti „%1“ näidiku „%2“ näidud</source>
        <translation>показания счётчика «%1», регистр «%2»</translation>
    </message>
    <message>
        <source>jäetakse välja</source>
        <translation>пропускается</translation>
    </message>
    <message>
        <source>%1. veerg „%2“: %3</source>
        <comment>column number, header, meaning</comment>
        <translation>столбец %1 «%2»: %3</translation>
    </message>
    <message>
        <source>arvesti „%1“ näidik „%2“</source>
        <translation>счётчик «%1» регистр «%2»</translation>
    </message>
    <message>
        <source>%1, arvesti „%2“ näidik „%3“</source>
        <translation>%1, счётчик «%2» регистр «%3»</translation>
    </message>
    <message>
        <source>rida %1: %2, %3: %4</source>
        <comment>line, where, day, reading</comment>
        <translation>строка %1: %2, %3: %4</translation>
    </message>
    <message>
        <source>%1: arvesti „%2“ näidik „%3“</source>
        <translation>%1: счётчик «%2» регистр «%3»</translation>
    </message>
</context>
<context>
    <name>ImportPreviewDialog</name>
    <message>
        <source>Impordi CSV</source>
        <translation>Импорт CSV</translation>
    </message>
    <message>
        <source>Loen faili %1…</source>
        <translation>Читаю файл %1…</translation>
    </message>
    <message>
        <source>Veerg</source>
        <translation>Столбец</translation>
    </message>
    <message>
        <source>Päis</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Tähendus</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Rida</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Tarbimiskoht</source>
        <translation>Место потребления</translation>
    </message>
    <message>
        <source>Arvesti</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>Näidik</source>
        <translation>Регистр</translation>
    </message>
    <message>
        <source>Kuupäev</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Näit</source>
        <translation>Показание</translation>
    </message>
    <message>
        <source>Impordi</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Kuidas veerud aru saadi:</source>
        <translation>Как поняты столбцы:</translation>
    </message>
    <message>
        <source>Esimesed näidud, nagu need salvestatakse:</source>
        <translation>Первые показания в том виде, в каком они будут сохранены:</translation>
    </message>
    <message>
        <source>Failist %1 lisatakse %2, juba olemas %3.</source>
        <comment>file, readings to add, readings stored already</comment>
        <translation>Из файла %1 будет добавлено %2, уже есть %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n näitu</source>
        <translation>
            <numerusform>%n показание</numerusform>
            <numerusform>%n показания</numerusform>
            <numerusform>%n показаний</numerusform>
        </translation>
    </message>
    <message>
        <source>jäetakse välja</source>
        <translation>пропускается</translation>
    </message>
    <message>
        <source>Need read ei sobi:</source>
        <translation>Эти строки не подходят:</translation>
    </message>
    <message>
        <source>Importides lisatakse ka need uued read ja näidud:</source>
        <translation>При импорте добавятся и эти новые строки и показания:</translation>
    </message>
    <message>
        <source>Kõik read sobivad.</source>
        <translation>Все строки подходят.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Näidu teatamine</source>
        <translation>Передача показаний</translation>
    </message>
    <message>
        <source>Tarbimiskoht / näidud</source>
        <translation>Точки / показания</translation>
    </message>
    <message>
        <source>Tarbimine ja hinnad</source>
        <translation>Потребление и цены</translation>
    </message>
    <message>
        <source>Ühendus andmebaasiga on taastatud.</source>
        <translation>Связь с базой данных восстановлена.</translation>
    </message>
    <message>
        <source>Palun oodake...avan lehekülge %1</source>
        <translation>Подождите… открывается %1</translation>
    </message>
    <message>
        <source>Seadete fail %1 koos andmebaasi parooliga oli teistele kasutajatele loetav. Hoia see ainult enda loetavana: chmod 600 %1</source>
        <translation>Файл настроек %1 с паролем базы данных был доступен для чтения другим пользователям. Оставьте доступ только себе: chmod 600 %1</translation>
    </message>
    <message>
        <source>Näitude logimiseks valige lehekülg näidud !</source>
        <translation>Чтобы записать показания, откройте страницу показаний.</translation>
    </message>
    <message>
        <source>Andmebaasi viga. Mida andmebaas ütles, näitab kohtspikker.</source>
        <translation>Ошибка базы данных. Наведите указатель на эту строку, чтобы увидеть ответ базы данных.</translation>
    </message>
    <message>
        <source>Logimine on välja lülitatud</source>
        <translation>Запись отключена</translation>
    </message>
    <message numerus="yes">
        <source>Salvestatud %1 ja %n muudetud tarbimiskohta</source>
        <comment>%1: the new ones</comment>
        <translation>
            <numerusform>Сохранено: %1 и %n изменённая точка потребления</numerusform>
            <numerusform>Сохранено: %1 и %n изменённые точки потребления</numerusform>
            <numerusform>Сохранено: %1 и %n изменённых точек потребления</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n uut</source>
        <comment>new consumption points</comment>
        <translation>
            <numerusform>%n новая</numerusform>
            <numerusform>%n новые</numerusform>
            <numerusform>%n новых</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Salvestatud %n uut näitu (%1)</source>
        <comment>%1: the meters</comment>
        <translation>
            <numerusform>Сохранено %n новое показание (%1)</numerusform>
            <numerusform>Сохранено %n новых показания (%1)</numerusform>
            <numerusform>Сохранено %n новых показаний (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Salvestatud %n uut kirjet</source>
        <translation>
            <numerusform>Сохранена %n новая запись</numerusform>
            <numerusform>Сохранено %n новые записи</numerusform>
            <numerusform>Сохранено %n новых записей</numerusform>
        </translation>
    </message>
    <message>
        <source>Uusi andmeid ei leitud</source>
        <translation>Новых данных нет</translation>
    </message>
    <message>
        <source>Lugemine ebaõnnestus: %1</source>
        <translation>Не удалось прочитать: %1</translation>
    </message>
    <message>
        <source>Andmebaasiga ei saa ühendust. Proovin uuesti järgmise lehekülje juures; midagi ei lähe kaotsi.</source>
        <translation>Нет связи с базой данных. Voltiva попробует снова на следующей странице; ничего не потеряется.</translation>
    </message>
    <message>
        <source>Avan andmebaasi…</source>
        <translation>Открывается база данных…</translation>
    </message>
    <message>
        <source>Arvutan arvestusi…</source>
        <translation>Выполняются расчёты…</translation>
    </message>
    <message>
        <source>Salvestan lehekülje andmeid…</source>
        <translation>Сохраняются данные страницы…</translation>
    </message>
    <message>
        <source>Arvutan arvestuste hinnad ümber…</source>
        <translation>Пересчитываются цены…</translation>
    </message>
    <message>
        <source>Loen arvestusi…</source>
        <translation>Загружаются расчёты…</translation>
    </message>
    <message>
        <source>Portaali aadress on andmata: sisesta see nupust „Seaded“.</source>
        <translation>Адрес портала не задан: укажите его в «Настройках».</translation>
    </message>
    <message>
        <source>Ootan portaali aadressi: sisesta see avanenud aknasse.</source>
        <translation>Ожидается адрес портала: введите его в открывшемся окне.</translation>
    </message>
    <message>
        <source>Teen andmebaasist varukoopiat…</source>
        <translation>Создаю резервную копию базы данных…</translation>
    </message>
    <message>
        <source>Taastan andmebaasi varukoopiast…</source>
        <translation>Восстанавливаю базу данных из резервной копии…</translation>
    </message>
    <message>
        <source>Impordin CSV-faili…</source>
        <translation>Импортирую CSV-файл…</translation>
    </message>
    <message>
        <source>Andmebaas on varukoopiast taastatud.</source>
        <translation>База данных восстановлена из резервной копии.</translation>
    </message>
    <message>
        <source>Serveris ei ole andmebaasi %1.

Kui see peaks seal olema (näiteks serveri ketas on ühendamata), vali „Lõpeta“ ja paranda server. „Loo uus andmebaas“ loob serverisse uue tühja andmebaasi.</source>
        <translation>На сервере нет базы данных %1.

Если она должна там быть (например, диск сервера не подключён), выберите «Завершить» и исправьте сервер. «Создать новую базу данных» создаёт на сервере новую пустую базу данных.</translation>
    </message>
    <message>
        <source>Loo uus andmebaas</source>
        <translation>Создать новую базу данных</translation>
    </message>
    <message>
        <source>Lõpeta</source>
        <translation>Завершить</translation>
    </message>
    <message numerus="yes">
        <source>%n arvestit</source>
        <translation>
            <numerusform>%n счётчик</numerusform>
            <numerusform>%n счётчика</numerusform>
            <numerusform>%n счётчиков</numerusform>
        </translation>
    </message>
    <message>
        <source>Ekspordin tööraamatut ja CSV-faile…</source>
        <translation>Экспорт книги и CSV-файлов…</translation>
    </message>
</context>
<context>
    <name>MonthTotalsModel</name>
    <message>
        <source>Kuu</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>кВт·ч</translation>
    </message>
    <message>
        <source>kWh aasta varem</source>
        <translation>кВт·ч годом ранее</translation>
    </message>
    <message>
        <source>Muutus</source>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <source>€ aasta varem</source>
        <translation>€ годом ранее</translation>
    </message>
    <message>
        <source>osa kuust, %1 päeva</source>
        <translation>часть месяца, %1 дн.</translation>
    </message>
    <message>
        <source>hinnang</source>
        <translation>оценка</translation>
    </message>
    <message>
        <source>hind puudub %1 päeval</source>
        <translation>нет цены в %1 дн.</translation>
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
        <translation>«%1» записывает числа иначе, чем строка %2 («%3»)</translation>
    </message>
    <message>
        <source>näidust „%1“ ei selgu, kas „%2“ on kümnendmärk või tuhandete eraldaja, ja failis pole arvu, mis seda näitaks</source>
        <translation>из показания «%1» не ясно, является ли «%2» десятичным знаком или разделителем тысяч, и в файле нет числа, которое бы это показало</translation>
    </message>
</context>
<context>
    <name>PortalTab</name>
    <message>
        <source>Tagasi</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Edasi</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Laadi uuesti</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Peata</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Algus</source>
        <translation>Домой</translation>
    </message>
    <message>
        <source>Seaded</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Portaali aadress on andmata</source>
        <translation>Адрес портала не задан</translation>
    </message>
    <message>
        <source>Voltiva avab siin sinu elektrimüüja iseteeninduse, kui tead selle alguslehekülje aadressi.</source>
        <translation>Здесь Voltiva откроет портал самообслуживания вашего продавца электроэнергии, когда будет известен адрес его начальной страницы.</translation>
    </message>
    <message>
        <source>Vajuta ülal nuppu „Seaded“ (%1) ja sisesta aadress, näiteks portaal.example.ee. Sama leht avaneb siis nupust „Algus“.</source>
        <translation>Нажмите вверху «Настройки» (%1) и введите адрес, например portaal.example.ee. Затем эта страница будет открываться кнопкой «Начало».</translation>
    </message>
    <message>
        <source>Arvesti %1, näidik %2 (%3): viimane näit %4 (%5)</source>
        <translation>Счётчик %1, регистр %2 (%3): последнее показание %4 (%5)</translation>
    </message>
    <message>
        <source>%1; oodatavat näitu pole millest arvutada</source>
        <translation>%1; ожидаемое показание не из чего рассчитать</translation>
    </message>
    <message>
        <source>%1; täna oodatav %2 (vahemik %3–%4)</source>
        <translation>%1; ожидается сегодня: %2 (диапазон %3–%4)</translation>
    </message>
    <message>
        <source>Luban programmil logida tarbimiskohtade infot!</source>
        <translation>Разрешить программе записывать данные точек потребления</translation>
    </message>
    <message>
        <source>Tarbimiskoha näitude järelkontrolli ja statistika moodul 0.19. Koostaja:</source>
        <translation>Проверка показаний и статистика, версия 0.19. Автор:</translation>
    </message>
</context>
<context>
    <name>ReadingDialog</name>
    <message>
        <source>Salvestatud arvesti või uue arvesti number</source>
        <translation>Сохранённый счётчик или номер нового счётчика</translation>
    </message>
    <message>
        <source>Salvestatud näidik või uus kujul „number tüüp“, nt „1.8.0 24h“</source>
        <translation>Сохранённый регистр или новый в виде «номер тип», напр. «1.8.0 24h»</translation>
    </message>
    <message>
        <source>Tarbimiskoht</source>
        <translation>Место потребления</translation>
    </message>
    <message>
        <source>Arvesti</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>Näidik</source>
        <translation>Регистр</translation>
    </message>
    <message>
        <source>Kuupäev</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Näit</source>
        <translation>Показание</translation>
    </message>
    <message>
        <source>Näitu ei saanud salvestada: %1</source>
        <translation>Не удалось сохранить показание: %1</translation>
    </message>
    <message>
        <source>Läks üle nulli</source>
        <translation>Перешёл через ноль</translation>
    </message>
    <message>
        <source>Uus arvesti</source>
        <translation>Новый счётчик</translation>
    </message>
    <message>
        <source>Sisestage uue arvesti number ja vajutage OK.</source>
        <translation>Введите номер нового счётчика и нажмите OK.</translation>
    </message>
    <message>
        <source>Sellel päeval on selle näidiku jaoks juba teie sisestatud näit. Kas muuta seda?</source>
        <translation>Для этого регистра на этот день уже есть введённое вами показание. Изменить его?</translation>
    </message>
    <message>
        <source>Kuupäev on tulevikus: näitu saab sisestada kuni tänaseni.</source>
        <translation>Дата в будущем: показания можно вводить только по сегодняшний день.</translation>
    </message>
    <message>
        <source>Kuupäev on ebausutav: näit saab olla võetud alates 01.01.1990.</source>
        <translation>Дата неправдоподобна: показание может быть снято не ранее 01.01.1990.</translation>
    </message>
    <message>
        <source>Näit pole arv: sisestage arvesti näit numbritega, nt „012345“.</source>
        <translation>Показание не является числом: введите показание счётчика цифрами, напр. «012345».</translation>
    </message>
    <message>
        <source>Uus näidik sisestage kujul „number tüüp“ (nt „1.8.0 24h“); arvestil ei tohi sellist näidikut veel olla.</source>
        <translation>Введите новый регистр в виде «номер тип» (напр. «1.8.0 24h»); у счётчика ещё не должно быть такого регистра.</translation>
    </message>
    <message>
        <source>Sellel päeval on selle näidiku jaoks juba portaalist loetud näit.</source>
        <translation>Для этого регистра на этот день уже есть показание, прочитанное с портала.</translation>
    </message>
    <message>
        <source>Portaalist loetud näit jääb nii, nagu see talletati.</source>
        <translation>Показание, прочитанное с портала, остаётся таким, каким было сохранено.</translation>
    </message>
    <message>
        <source>Seda näitu pole enam olemas.</source>
        <translation>Этого показания больше нет.</translation>
    </message>
    <message>
        <source>Oodatud näit on umbes %1.</source>
        <translation>Ожидаемое показание — около %1.</translation>
    </message>
    <message>
        <source>Näit on väiksem kui eelmine (%1, %2).</source>
        <translation>Показание меньше предыдущего (%1, %2).</translation>
    </message>
    <message>
        <source>Kui arvesti läks üle nulli, tähendab see %1 kWh %2 päevaga.</source>
        <translation>Если счётчик перешёл через ноль, это %1 кВт·ч за %2 дн.</translation>
    </message>
    <message>
        <source>See on %1 kWh vähem %2 päevaga.</source>
        <translation>Это на %1 кВт·ч меньше за %2 дн.</translation>
    </message>
    <message>
        <source>Kas arvesti läks üle nulli, pandi uus arvesti või on näit vale?</source>
        <translation>Счётчик перешёл через ноль, установлен новый счётчик или показание неверно?</translation>
    </message>
    <message>
        <source>Paranda näitu</source>
        <translation>Исправить показание</translation>
    </message>
    <message>
        <source>Näit %1 tähendaks %2 kWh %3 päevaga (eelmine näit %4, %5).</source>
        <translation>Показание %1 означало бы %2 кВт·ч за %3 дн. (предыдущее показание %4, %5).</translation>
    </message>
    <message>
        <source>See on rohkem kui %1 kWh, mida lubavad selle näidiku suurim päevane tarbimine (viiekordselt) või peakaitse.</source>
        <translation>Это больше %1 кВт·ч, которые допускают пятикратный наибольший суточный расход этого регистра или главный предохранитель.</translation>
    </message>
    <message>
        <source>Kas näit on õige?</source>
        <translation>Показание верно?</translation>
    </message>
    <message>
        <source>Salvesta siiski</source>
        <translation>Всё равно сохранить</translation>
    </message>
    <message>
        <source>Arvestil peab olema number. See number on mitmes tarbimiskohas: valige tarbimiskoht ja arvesti loendist.</source>
        <translation>У счётчика должен быть номер. Этот номер есть в нескольких местах потребления: выберите место и счётчик из списка.</translation>
    </message>
    <message>
        <source>Lisa näit</source>
        <translation>Добавить показание</translation>
    </message>
    <message>
        <source>Muuda näitu</source>
        <translation>Изменить показание</translation>
    </message>
</context>
<context>
    <name>ReadingReminder</name>
    <message>
        <source>Näidu teatamise aeg: %1</source>
        <translation>Пора передать показания: %1</translation>
    </message>
    <message>
        <source>Voltiva: näidu teatamine</source>
        <translation>Voltiva: передача показаний</translation>
    </message>
    <message>
        <source>Näit on teatamata: %1</source>
        <translation>Показания не переданы: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n päeva üle tähtaja</source>
        <comment>days overdue</comment>
        <translation>
            <numerusform>%n день просрочки</numerusform>
            <numerusform>%n дня просрочки</numerusform>
            <numerusform>%n дней просрочки</numerusform>
        </translation>
    </message>
    <message>
        <source>täna</source>
        <translation>сегодня</translation>
    </message>
    <message numerus="yes">
        <source>%n päeva pärast</source>
        <comment>days from today</comment>
        <translation>
            <numerusform>через %n день</numerusform>
            <numerusform>через %n дня</numerusform>
            <numerusform>через %n дней</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadingsLog</name>
    <message>
        <source>väli „näidu kuupäev“ on ebausutav: %1, lubatud %2 kuni %3</source>
        <translation>поле «дата показания» неправдоподобно: %1, допустимо с %2 по %3</translation>
    </message>
</context>
<context>
    <name>ReckoningsModel</name>
    <message>
        <source>hind puudub</source>
        <translation>нет цены</translation>
    </message>
    <message>
        <source>Näidik</source>
        <translation>Регистр</translation>
    </message>
    <message>
        <source>Algus</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Lõpp</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Päevi</source>
        <translation>Дней</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>кВт·ч</translation>
    </message>
    <message>
        <source>kWh/päev</source>
        <translation>кВт·ч/день</translation>
    </message>
    <message>
        <source>Hind €/kWh</source>
        <translation>Цена €/кВт·ч</translation>
    </message>
    <message>
        <source>Summa €</source>
        <translation>Сумма €</translation>
    </message>
    <message>
        <source>Märkused</source>
        <translation>Примечания</translation>
    </message>
</context>
<context>
    <name>RegisterNames</name>
    <message>
        <source>24h</source>
        <translation>сутки</translation>
    </message>
    <message>
        <source>päev</source>
        <translation>день</translation>
    </message>
    <message>
        <source>öö</source>
        <translation>ночь</translation>
    </message>
    <message>
        <source>üld</source>
        <comment>a total register</comment>
        <translation>общий</translation>
    </message>
    <message>
        <source>kontroll</source>
        <comment>a control register</comment>
        <translation>контрольный</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>see ei ole tavaline fail: importida saab ainult faile, mitte torusid, seadmeid ega kaustu</source>
        <translation>это не обычный файл: импортировать можно только файлы, а не каналы, устройства или папки</translation>
    </message>
    <message>
        <source>faili ei saa lugeda: %1</source>
        <translation>файл не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>faili ei ole</source>
        <translation>файла нет</translation>
    </message>
</context>
<context>
    <name>RemarkNames</name>
    <message>
        <source>kontrollnäidik, kokkuvõtetesse ei arvata</source>
        <translation>контрольный регистр, в итоги не входит</translation>
    </message>
    <message>
        <source>näidiku tüüp &quot;%1&quot; on tundmatu, kokkuvõtetesse ei arvata</source>
        <translation>тип регистра &quot;%1&quot; неизвестен, в итоги не входит</translation>
    </message>
    <message>
        <source>näit langes: arvesti vahetus või parandus, kogus 0</source>
        <translation>показание упало: замена счётчика или исправление, учтено 0</translation>
    </message>
    <message numerus="yes">
        <source>arvesti läks üle nulli (%n kohta)</source>
        <translation>
            <numerusform>счётчик перешёл через ноль (%n разряд)</numerusform>
            <numerusform>счётчик перешёл через ноль (%n разряда)</numerusform>
            <numerusform>счётчик перешёл через ноль (%n разрядов)</numerusform>
        </translation>
    </message>
    <message>
        <source>näit väljaspool oodatud vahemikku</source>
        <translation>показание вне ожидаемого диапазона</translation>
    </message>
    <message>
        <source>näit &quot;%1&quot; ebausutava kuupäevaga %2 jäeti välja</source>
        <translation>показание &quot;%1&quot; с неправдоподобной датой %2 пропущено</translation>
    </message>
    <message>
        <source>hind puudub</source>
        <translation>нет цены</translation>
    </message>
    <message numerus="yes">
        <source>hind puudub %n päeval</source>
        <translation>
            <numerusform>нет цены за %n день</numerusform>
            <numerusform>нет цены за %n дня</numerusform>
            <numerusform>нет цены за %n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>arvutatud</source>
        <comment>the part of a total the meter has no register for</comment>
        <translation>вычислено</translation>
    </message>
    <message>
        <source>ebausutav kogus, arvestatud 0</source>
        <translation>неправдоподобное количество, учтено 0</translation>
    </message>
    <message>
        <source>näit &quot;%1&quot; (%2) pole arv</source>
        <translation>показание &quot;%1&quot; (%2) не число</translation>
    </message>
    <message>
        <source>sama päeva varasem näit &quot;%1&quot; (%2) asendatud</source>
        <translation>более раннее показание &quot;%1&quot; того же дня (%2) заменено</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Seaded</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Sisesta oma elektrimüüja iseteeninduse alguslehekülje aadress. Seda saab hiljem muuta nupust „Seaded“.</source>
        <translation>Введите адрес начальной страницы портала вашего поставщика электроэнергии. Позже его можно изменить кнопкой «Настройки».</translation>
    </message>
    <message>
        <source>Iseteeninduse algusaadress:</source>
        <translation>Адрес портала:</translation>
    </message>
    <message>
        <source>Keel:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Andmebaas:</source>
        <translation>База данных:</translation>
    </message>
    <message>
        <source>SQL-logi:</source>
        <translation>Журнал SQL:</translation>
    </message>
    <message>
        <source>Aadress peab algama http:// või https:// ja nimetama serveri.</source>
        <translation>Адрес должен начинаться с http:// или https:// и содержать имя сервера.</translation>
    </message>
    <message>
        <source>süsteemi keel</source>
        <translation>язык системы</translation>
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
        <translation>Новый язык будет применён при следующем запуске Voltiva.</translation>
    </message>
    <message>
        <source>Meenuta, kui portaal ootab peagi näitu</source>
        <translation>Напоминать, когда портал скоро ждёт показания</translation>
    </message>
    <message>
        <source>Meeldetuletus:</source>
        <translation>Напоминание:</translation>
    </message>
    <message>
        <source>Varukoopiad:</source>
        <translation>Резервные копии:</translation>
    </message>
    <message>
        <source>Vali kaust…</source>
        <translation>Выбрать папку…</translation>
    </message>
    <message>
        <source> päeva</source>
        <translation> дн.</translation>
    </message>
    <message>
        <source>Varunda nüüd</source>
        <translation>Создать копию сейчас</translation>
    </message>
    <message>
        <source>Taasta varukoopiast…</source>
        <translation>Восстановить из резервной копии…</translation>
    </message>
    <message>
        <source>Uus varukoopia, kui viimane on vanem kui:</source>
        <translation>Новая копия, если последняя старше:</translation>
    </message>
    <message>
        <source>Hoitakse alles viimased:</source>
        <translation>Хранить последние:</translation>
    </message>
    <message>
        <source>Varukoopiate kaust</source>
        <translation>Папка резервных копий</translation>
    </message>
    <message>
        <source>Taasta varukoopiast</source>
        <translation>Восстановить из резервной копии</translation>
    </message>
    <message>
        <source>Varukoopiad (*.fbk);;Kõik failid (*)</source>
        <translation>Резервные копии (*.fbk);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Andmebaas asendatakse varukoopiaga %1. Pärast varukoopia tegemist salvestatu kaob; praegune andmebaas jääb alles kõrvale. Jätkata?</source>
        <translation>База данных будет заменена резервной копией %1. Всё, что сохранено после создания копии, будет потеряно; текущая база данных сохраняется отдельно. Продолжить?</translation>
    </message>
</context>
<context>
    <name>StartupProblem</name>
    <message>
        <source>Voltiva töötab juba: teine avatud Voltiva hoiab andmebaasi enda käes. Sulge see ja käivita Voltiva uuesti.</source>
        <translation>Voltiva уже запущена: другая копия занимает базу данных. Закройте её и запустите Voltiva снова.</translation>
    </message>
    <message>
        <source>Andmebaasi fail %1 on kahjustatud. Taasta see varukoopiast või nimeta see ümber, siis loob Voltiva uue.</source>
        <translation>Файл базы данных %1 повреждён. Восстановите его из резервной копии или переименуйте — тогда Voltiva создаст новый.</translation>
    </message>
    <message>
        <source>Andmebaasi draiver puudub. Paigalda pakett libqt6sql6-ibase ja käivita Voltiva uuesti.</source>
        <translation>Нет драйвера базы данных. Установите пакет libqt6sql6-ibase и запустите Voltiva снова.</translation>
    </message>
    <message>
        <source>Andmebaasi mootor puudub. Paigalda pakett firebird3.0-server-core ja käivita Voltiva uuesti.</source>
        <translation>Нет ядра базы данных. Установите пакет firebird3.0-server-core и запустите Voltiva снова.</translation>
    </message>
    <message>
        <source>Kausta %1 ei saa kasutada. Kontrolli, et dokumentide kaust on olemas ja sinu kirjutatav.</source>
        <translation>Папку %1 нельзя использовать. Проверьте, что папка документов существует и доступна вам для записи.</translation>
    </message>
    <message>
        <source>Andmebaasi ei saanud avada.</source>
        <translation>Не удалось открыть базу данных.</translation>
    </message>
</context>
<context>
    <name>StoreFailure</name>
    <message>
        <source>andmebaasi viga</source>
        <translation>ошибка базы данных</translation>
    </message>
</context>
<context>
    <name>StoredDataTab</name>
    <message>
        <source>Arvestid</source>
        <translation>Счётчики</translation>
    </message>
    <message>
        <source>Näidud</source>
        <translation>Показания</translation>
    </message>
    <message>
        <source>Tarbimiskoht</source>
        <translation>Точка потребления</translation>
    </message>
    <message>
        <source>Lepingu nr.</source>
        <translation>№ договора</translation>
    </message>
    <message>
        <source>Kaitse</source>
        <translation>Предохранитель</translation>
    </message>
    <message>
        <source>Faaside arv</source>
        <translation>Фазы</translation>
    </message>
    <message>
        <source>Pakett</source>
        <translation>Пакет</translation>
    </message>
    <message>
        <source>Arvesti nr</source>
        <translation>№ счётчика</translation>
    </message>
    <message>
        <source>Tüüp</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Näidiku nr</source>
        <translation>№ регистра</translation>
    </message>
    <message>
        <source>Näidu kuupäev</source>
        <translation>Дата показания</translation>
    </message>
    <message>
        <source>Näit</source>
        <translation>Показание</translation>
    </message>
    <message>
        <source>Tarbimiskohad</source>
        <translation>Места потребления</translation>
    </message>
    <message>
        <source>Järgmine näit</source>
        <translation>Следующее показание</translation>
    </message>
    <message>
        <source>käsitsi</source>
        <translation>вручную</translation>
    </message>
    <message>
        <source>failist</source>
        <translation>из файла</translation>
    </message>
    <message>
        <source>Portaalist loetud näit: jääb nii, nagu talletati</source>
        <translation>Показание с портала: остаётся таким, каким сохранено</translation>
    </message>
    <message>
        <source>Teie enda sisestatud näit: seda saab muuta ja eemaldada</source>
        <translation>Введено вами: его можно изменить и удалить</translation>
    </message>
    <message>
        <source>CSV-fail näitudega</source>
        <translation>CSV-файл с показаниями</translation>
    </message>
    <message>
        <source>CSV-failid (*.csv *.txt);;Kõik failid (*)</source>
        <translation>CSV-файлы (*.csv *.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Importimata read</source>
        <translation>Неимпортированные строки</translation>
    </message>
    <message>
        <source>Lisa näit…</source>
        <translation>Добавить показание…</translation>
    </message>
    <message>
        <source>Muuda näitu…</source>
        <translation>Изменить показание…</translation>
    </message>
    <message>
        <source>Eemalda näit</source>
        <translation>Удалить показание</translation>
    </message>
    <message>
        <source>Impordi CSV…</source>
        <translation>Импорт CSV…</translation>
    </message>
    <message>
        <source>Sisestatud</source>
        <translation>Введено</translation>
    </message>
    <message>
        <source>Näit on väljaspool oodatud vahemikku: kontrolli seda.</source>
        <translation>Показание вне ожидаемого диапазона: проверьте его.</translation>
    </message>
    <message>
        <source>Valige näit, mida muuta või eemaldada.</source>
        <translation>Выберите показание, которое нужно изменить или удалить.</translation>
    </message>
    <message>
        <source>Portaalist loetud näit jääb nii, nagu talletati: muuta ja eemaldada saab ainult enda sisestatud näite.</source>
        <translation>Показание с портала остаётся таким, каким сохранено: изменять и удалять можно только введённые вами показания.</translation>
    </message>
    <message>
        <source>Kas eemaldada näit %1 (%2)? Arvestused arvutatakse uuesti.</source>
        <translation>Удалить показание %1 (%2)? Расчёты будут пересчитаны.</translation>
    </message>
    <message>
        <source>Võta import tagasi…</source>
        <translation>Отменить импорт…</translation>
    </message>
    <message>
        <source>Vii näidud teisele arvestile…</source>
        <translation>Перенести показания на другой счётчик…</translation>
    </message>
    <message>
        <source>Eemalda arvesti…</source>
        <translation>Удалить счётчик…</translation>
    </message>
    <message>
        <source>Eemalda tarbimiskoht…</source>
        <translation>Удалить точку потребления…</translation>
    </message>
    <message>
        <source>Ühtegi importi ei ole, mida tagasi võtta.</source>
        <translation>Нет импорта, который можно отменить.</translation>
    </message>
    <message>
        <source>Milline import tagasi võtta?</source>
        <translation>Какой импорт отменить?</translation>
    </message>
    <message>
        <source>Võta tagasi…</source>
        <translation>Отменить…</translation>
    </message>
    <message>
        <source>Kas eemaldada tarbimiskoht %1 koos kõigi selle arvestite, näitude ja arvestustega?</source>
        <translation>Удалить точку потребления %1 вместе со всеми её счётчиками, показаниями и расчётами?</translation>
    </message>
    <message>
        <source>Kas eemaldada arvesti %1 koos kõigi selle näitude ja arvestustega?</source>
        <translation>Удалить счётчик %1 вместе со всеми его показаниями и расчётами?</translation>
    </message>
    <message>
        <source>Millisele arvestile viia arvesti %1 näidud?</source>
        <translation>На какой счётчик перенести показания счётчика %1?</translation>
    </message>
    <message>
        <source>Vii üle</source>
        <translation>Перенести</translation>
    </message>
    <message>
        <source>Võta import tagasi</source>
        <translation>Отменить импорт</translation>
    </message>
    <message>
        <source>Eemalda tarbimiskoht</source>
        <translation>Удалить точку потребления</translation>
    </message>
    <message>
        <source>Eemalda arvesti</source>
        <translation>Удалить счётчик</translation>
    </message>
    <message>
        <source>Vii näidud teisele arvestile</source>
        <translation>Перенести показания на другой счётчик</translation>
    </message>
    <message>
        <source>Pinge (V)</source>
        <translation>Напряжение (В)</translation>
    </message>
</context>
<context>
    <name>TariffEditor</name>
    <message>
        <source>Kuni:</source>
        <translation>По:</translation>
    </message>
    <message>
        <source>Pakett:</source>
        <translation>Пакет:</translation>
    </message>
    <message>
        <source>Nimi:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Näidik:</source>
        <translation>Регистр:</translation>
    </message>
    <message>
        <source>Hind:</source>
        <translation>Цена:</translation>
    </message>
    <message>
        <source>Alates:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>Lisa</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Muuda valitud</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Lõpeta valitud</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Valige tabelist hind, mida muuta või lõpetada.</source>
        <translation>Выберите в таблице цену, которую нужно изменить или завершить.</translation>
    </message>
    <message>
        <source>Hind salvestatud, arvestused ümber arvutatud.</source>
        <translation>Цена сохранена, расчёты обновлены.</translation>
    </message>
    <message>
        <source>kõik paketid</source>
        <translation>все пакеты</translation>
    </message>
    <message>
        <source>Sisestage hinnale nimi.</source>
        <translation>Введите название цены.</translation>
    </message>
    <message>
        <source>Nimi on liiga pikk (kuni 25 märki).</source>
        <translation>Название слишком длинное (не более 25 символов).</translation>
    </message>
    <message>
        <source>Paketi nimi on liiga pikk (kuni 25 märki).</source>
        <translation>Название пакета слишком длинное (не более 25 символов).</translation>
    </message>
    <message>
        <source>Hind peab olema suurem kui 0 ja kuni 10 €/kWh.</source>
        <translation>Цена должна быть больше 0 и не больше 10 €/кВт·ч.</translation>
    </message>
    <message>
        <source>Sisestage alguskuupäev.</source>
        <translation>Введите дату начала.</translation>
    </message>
    <message>
        <source>Lõppkuupäev ei saa olla enne alguskuupäeva.</source>
        <translation>Дата окончания не может быть раньше даты начала.</translation>
    </message>
    <message>
        <source>Seda hinda enam ei ole.</source>
        <translation>Этой цены больше нет.</translation>
    </message>
    <message>
        <source>Uus hind alates…</source>
        <translation>Новая цена с…</translation>
    </message>
    <message>
        <source>Vormis pole midagi muudetud: hind jäi samaks.</source>
        <translation>В форме ничего не изменено: цена осталась прежней.</translation>
    </message>
    <message>
        <source>Mis päevaga hind „%1” lõpeb?</source>
        <translation>Каким днём заканчивается цена «%1»?</translation>
    </message>
    <message>
        <source>Mis päevast uus hind kehtib? Praegune hind lõpeb päev varem.</source>
        <translation>С какого дня действует новая цена? Текущая цена закончится днём раньше.</translation>
    </message>
    <message>
        <source>Vormis ei ole valitud hind sellisena, nagu see praegu salvestatud on: midagi ei muudetud. Klõpsake real, et see uuesti vormi laadida.</source>
        <translation>В форме не та цена, что сейчас сохранена, поэтому ничего не изменено. Щёлкните по строке, чтобы снова загрузить её в форму.</translation>
    </message>
    <message>
        <source>hind kWh kohta</source>
        <translation>цена за кВт·ч</translation>
    </message>
    <message>
        <source>Liik:</source>
        <translation>Вид:</translation>
    </message>
    <message>
        <source>Hinnad (€/kWh) ja kuutasud (€ kuus), koos käibemaksuga</source>
        <translation>Цены (€/кВт·ч) и ежемесячные платы (€ в месяц), с НДС</translation>
    </message>
    <message>
        <source>Tarbimiskoht:</source>
        <translation>Точка потребления:</translation>
    </message>
    <message>
        <source>Valige kuutasu tarbimiskoht loendist.</source>
        <translation>Выберите точку потребления для платы из списка.</translation>
    </message>
    <message>
        <source>Mis päevaga kuutasu „%1” lõpeb?</source>
        <translation>В какой день заканчивается ежемесячная плата «%1»?</translation>
    </message>
    <message>
        <source>Mis päevast uus kuutasu kehtib? Praegune kuutasu lõpeb päev varem.</source>
        <translation>С какого дня действует новая ежемесячная плата? Текущая плата заканчивается днём раньше.</translation>
    </message>
    <message>
        <source>Kuutasu salvestatud.</source>
        <translation>Ежемесячная плата сохранена.</translation>
    </message>
    <message>
        <source>kõik tarbimiskohad</source>
        <translation>все точки потребления</translation>
    </message>
    <message>
        <source>kuutasu</source>
        <translation>ежемесячная плата</translation>
    </message>
    <message>
        <source>Sisestage kuutasule nimi.</source>
        <translation>Введите название ежемесячной платы.</translation>
    </message>
    <message>
        <source>Kuutasu peab olema suurem kui 0 ja kuni 1000 € kuus.</source>
        <translation>Ежемесячная плата должна быть больше 0 и не больше 1000 € в месяц.</translation>
    </message>
    <message>
        <source>Sellel tarbimiskohal on sel ajal juba sama nimega kuutasu: lõpetage see enne uue lisamist.</source>
        <translation>У этой точки потребления в это время уже есть плата с таким названием: завершите её, прежде чем добавлять новую.</translation>
    </message>
    <message>
        <source>Seda kuutasu enam ei ole.</source>
        <translation>Этой ежемесячной платы больше нет.</translation>
    </message>
    <message>
        <source>Kuutasu peab olema arv, näiteks %1.</source>
        <translation>Ежемесячная плата должна быть числом, например %1.</translation>
    </message>
    <message>
        <source>Hind peab olema arv, näiteks %1.</source>
        <translation>Цена должна быть числом, например %1.</translation>
    </message>
    <message>
        <source>Lõpeta kuutasu</source>
        <translation>Завершить абонентскую плату</translation>
    </message>
    <message>
        <source>Lõpeta hind</source>
        <translation>Завершить цену</translation>
    </message>
    <message>
        <source>Uus kuutasu</source>
        <translation>Новая абонентская плата</translation>
    </message>
    <message>
        <source>Uus hind</source>
        <translation>Новая цена</translation>
    </message>
    <message>
        <source>Arve osa:</source>
        <translation>Часть счёта:</translation>
    </message>
    <message>
        <source>kõik näidikud</source>
        <translation>все регистры</translation>
    </message>
    <message>
        <source>Valige näidik: kõik, 24h, päev või öö.</source>
        <translation>Выберите регистр: все, сутки, день или ночь.</translation>
    </message>
    <message>
        <source>Selles arve osas on sellel paketil ja näidikul sel ajal juba hind: lõpetage see enne uue lisamist.</source>
        <translation>В этой части счёта у этого пакета и регистра на это время уже есть цена: завершите её, прежде чем добавлять новую.</translation>
    </message>
</context>
<context>
    <name>TariffTableModel</name>
    <message>
        <source>Pakett</source>
        <translation>Пакет</translation>
    </message>
    <message>
        <source>Nimi</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Hind €/kWh</source>
        <translation>Цена €/кВт·ч</translation>
    </message>
    <message>
        <source>Alates</source>
        <translation>С</translation>
    </message>
    <message>
        <source>Kuni</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Arve osa</source>
        <translation>Часть счёта</translation>
    </message>
    <message>
        <source>Näidik</source>
        <translation>Регистр</translation>
    </message>
    <message>
        <source>Kuutasu € kuus</source>
        <translation>Ежемесячная плата, € в месяц</translation>
    </message>
</context>
<context>
    <name>YearTotalsModel</name>
    <message>
        <source>%1 (%2–%3, võrreldud %4 samade päevadega)</source>
        <translation>%1 (%2–%3, в сравнении с теми же днями %4 г.)</translation>
    </message>
    <message>
        <source>Aasta</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>кВт·ч</translation>
    </message>
    <message>
        <source>Muutus</source>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <source>sh kuutasud €</source>
        <translation>в т. ч. ежемесячные платы €</translation>
    </message>
    <message>
        <source>%1 (%2–%3, %4 päeva)</source>
        <translation>%1 (%2–%3, %4 дн.)</translation>
    </message>
    <message>
        <source>%1, hinnang</source>
        <translation>%1, оценка</translation>
    </message>
</context>
</TS>
