/*
 * Checks the file routines: splitting names, copying, moving, deleting, listing, compressing,
 * extracting and encoding as data URIs. The fixture replaces the program's clock with a test
 * clock, so retry pauses add to a counter instead of taking real time, and a callback run during a
 * pause can change the disk as another program would. Helper functions map Windows paths to real
 * files, create them and set their dates. Message boxes are recorded, and tests compare them with
 * the expected texts or require that there are none.
 */
#include "core/bibliotecaArquivos.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "core/bibliotecaFormsDialogs.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/FileCtrl.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <zip.h>

using namespace core;
namespace fs = std::filesystem;

namespace {

// A file that exists and that no one, not even the administrator, can delete or replace.
const std::string kIndelevel = "/proc/self/status";

// Shared fixture for the tests that touch the disk. Dormido and Pausas of its clock accumulate
// over a test, so later steps compare differences from a saved value.
class Arquivos : public AmbienteWindows {
protected:
    PrincipalDoPrograma principal;  // the wait panel shown on retries is never the main form

    void SetUp() override { Relogio::Definir(&relogio); }
    void TearDown() override
    {
        // The clock is a member of this fixture, so the global pointer is cleared before the
        // object goes away.
        Relogio::Definir(nullptr);
        // The wait panel is shared, and a retrying test could leave it visible for the next one.
        Aguarde_Exibir(false);
    }

    static void Gravar(const std::string& arquivo, const std::string& conteudo)
    {
        const fs::path p = CaminhoReal(arquivo);
        // Missing folders are created here, so a test that needs an absent folder must not write
        // into it with this helper.
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the helper returns.
        std::ofstream(p, std::ios::binary) << conteudo;
    }
    static std::string Ler(const std::string& arquivo)
    {
        // A missing file reads as an empty string, so absence has to be tested with Existe.
        std::ifstream f(CaminhoReal(arquivo), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static bool Existe(const std::string& arquivo) { return fs::exists(CaminhoReal(arquivo)); }
    // Last-write moment as the test clock counts it.
    static void Datar(const std::string& arquivo, TDateTime quando)
    {
        const TDataPartes d = DecodeDate(quando);
        const THoraPartes h = DecodeTime(quando);
        std::tm tm{};
        // tm counts years from 1900 and months from 0: 3 July 2026 becomes 126, 6 and 3.
        tm.tm_year = d.ano - 1900, tm.tm_mon = d.mes - 1, tm.tm_mday = d.dia;
        // The value -1 lets mktime find out whether daylight saving applies on that date.
        tm.tm_hour = h.hora, tm.tm_min = h.minuto, tm.tm_sec = h.segundo, tm.tm_isdst = -1;
        const auto sis = std::chrono::system_clock::from_time_t(std::mktime(&tm));
        // last_write_time works with the file clock, whose epoch may differ from the system
        // clock's, hence the conversion.
        fs::last_write_time(CaminhoReal(arquivo), std::chrono::file_clock::from_sys(sis));
    }

    // A fixed starting moment makes file ages independent of the day the tests run.
    const TDateTime inicio = EncodeDate(2026, 7, 3) + EncodeTime(10, 0, 0);
    RelogioDeTeste relogio{inicio};
    GravadorMensagens mensagens;
    ModalTeste::Escopo modal;
};

} // namespace

TEST(Arquivo_Nomes, PartesDoNome)
{
    const struct {
        const char *caminho, *extensao, *semExtensao, *nome, *pasta;
    } casos[] = {
        {"C:\\Mervan\\Nota.XML", "xml", "C:\\Mervan\\Nota", "Nota.XML", "C:\\Mervan"},
        {"C:\\a\\b.txt", "txt", "C:\\a\\b", "b.txt", "C:\\a"},
        {"C:\\a.b\\Leiame", "", "C:\\a.b\\Leiame", "Leiame", "C:\\a.b"},  // the dot of a folder is no extension
        {"lista.tar.GZ", "gz", "lista.tar", "lista.tar.GZ", ""},
        {"C:\\x.Ç", "Ç", "C:\\x", "x.Ç", "C:"},  // only A-Z are lower-cased
        {"\\\\srv\\dados\\a.pdf", "pdf", "\\\\srv\\dados\\a", "a.pdf", "\\\\srv\\dados"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caminho);
        // One string serves the four calls, so a routine that failed to overwrite it would show
        // the previous result, as with the empty folder of "lista.tar.GZ".
        std::string s;
        Arquivo_Extensao(c.caminho, s);
        EXPECT_EQ(s, c.extensao);
        Arquivo_SemExtensao(c.caminho, s);
        EXPECT_EQ(s, c.semExtensao);
        Arquivo_Nome(c.caminho, s);
        EXPECT_EQ(s, c.nome);
        Arquivo_Pasta(c.caminho, s);
        EXPECT_EQ(s, c.pasta);
    }
}

TEST_F(Arquivos, DataHoraDaUltimaEscrita)
{
    Gravar("C:\\Mervan\\a.txt", "x");
    Datar("C:\\Mervan\\a.txt", EncodeDate(2025, 12, 24) + EncodeTime(18, 30, 15));
    // Both start at -1, a value the routine should not leave, so the 0 expected after a missing
    // file proves it was written.
    TDateTime data = -1, hora = -1;
    ASSERT_TRUE(Arquivo_DataHora("C:\\Mervan\\a.txt", data, hora));
    EXPECT_EQ(data, EncodeDate(2025, 12, 24));
    // The time is a fraction of a day, so a rounding difference is accepted: 1e-9 of a day is
    // under a tenth of a millisecond.
    EXPECT_NEAR(hora, EncodeTime(18, 30, 15), 1e-9);
    EXPECT_FALSE(Arquivo_DataHora("C:\\Mervan\\nenhum.txt", data, hora));
    EXPECT_EQ(data, 0);
}

TEST_F(Arquivos, CopiarNuncaSobrescreve)
{
    Gravar("C:\\Mervan\\origem.txt", "novo");
    Gravar("C:\\Mervan\\destino.txt", "antigo");
    // An existing target gives true at once, without a copy or a pause. The result therefore does
    // not tell whether the content was copied.
    EXPECT_TRUE(Arquivo_Copiar("C:\\Mervan\\origem.txt", "C:\\Mervan\\destino.txt"));
    EXPECT_EQ(Ler("C:\\Mervan\\destino.txt"), "antigo");
    EXPECT_EQ(relogio.Dormido(), 0);

    // A copy keeps the source's last-write moment.
    Datar("C:\\Mervan\\origem.txt", EncodeDate(2024, 1, 2) + EncodeTime(3, 4, 5));
    ASSERT_TRUE(Arquivo_Copiar("C:\\Mervan\\origem.txt", "C:\\Mervan\\copia.txt"));
    EXPECT_EQ(Ler("C:\\Mervan\\copia.txt"), "novo");
    TDateTime d, h;
    Arquivo_DataHora("C:\\Mervan\\copia.txt", d, h);
    EXPECT_NEAR(d + h, EncodeDate(2024, 1, 2) + EncodeTime(3, 4, 5), 1e-9);
    EXPECT_TRUE(mensagens.Caixas().empty());
}

TEST_F(Arquivos, TentativasDeCopiarEMoverTemFim)
{
    Gravar("C:\\Mervan\\origem.txt", "dados");
    const struct {
        const char* nome;
        std::function<bool(const std::string&, const std::string&)> rotina;
    } rotinas[] = {
        {"Copiar", Arquivo_Copiar},
        {"Mover", Arquivo_Mover},
        {"MoverAnsi", Arquivo_MoverAnsi},
    };
    // The three routines share one signature, so they go through the same failures.
    for (const auto& r : rotinas) {
        SCOPED_TRACE(r.nome);
        // A missing source ends the retries at once.
        const long long antes = relogio.Dormido();
        EXPECT_FALSE(r.rotina("C:\\Mervan\\nenhum.txt", "C:\\Mervan\\destino.txt"));
        EXPECT_EQ(relogio.Dormido(), antes);
        // A target that can never be written: every 100 ms, then false after the last attempt.
        EXPECT_FALSE(r.rotina("C:\\Mervan\\origem.txt", "C:\\Mervan\\Falta\\destino.txt"));
        // There is a pause between attempts but none after the last, so N attempts make N - 1
        // pauses of 100 ms.
        EXPECT_EQ(relogio.Dormido() - antes, (ARQUIVO_TENTATIVAS_MAX - 1) * 100);
        // A failed move must leave its source in place, which the next routine in the loop also
        // needs.
        EXPECT_TRUE(Existe("C:\\Mervan\\origem.txt"));
    }
    // The folder appears during the retries: the next attempt succeeds.
    const int base = relogio.Pausas();
    relogio.AoDormir = [base](int pausa) {
        if (pausa - base == 3)
            fs::create_directories(CaminhoReal("C:\\Mervan\\Depois"));
    };
    const long long antes = relogio.Dormido();
    EXPECT_TRUE(Arquivo_Mover("C:\\Mervan\\origem.txt", "C:\\Mervan\\Depois\\movido.txt"));
    // The folder is created in the third pause: attempts one to three fail, the fourth succeeds,
    // and three pauses of 100 ms have passed.
    EXPECT_EQ(relogio.Dormido() - antes, 300);
    EXPECT_EQ(Ler("C:\\Mervan\\Depois\\movido.txt"), "dados");
    EXPECT_FALSE(Existe("C:\\Mervan\\origem.txt"));
    EXPECT_TRUE(mensagens.Caixas().empty());
}

TEST_F(Arquivos, TentarSemRepetirFazUmaTentativa)
{
    Gravar("C:\\Mervan\\origem.txt", "dados");
    // The last argument false turns retries off, so a failure returns without a pause.
    EXPECT_FALSE(Arquivo_CopiarTentar("C:\\Mervan\\origem.txt", "C:\\Mervan\\Falta\\a.txt", false));
    EXPECT_FALSE(Arquivo_MoverTentar("C:\\Mervan\\origem.txt", "C:\\Mervan\\Falta\\a.txt", false));
    EXPECT_EQ(relogio.Dormido(), 0);
    Gravar("C:\\Mervan\\ocupado.txt", "outro");
    // A move to an existing target returns true as well, yet both files stay as they were; a
    // caller cannot take true to mean that the source is gone.
    EXPECT_TRUE(Arquivo_MoverTentar("C:\\Mervan\\origem.txt", "C:\\Mervan\\ocupado.txt", false));
    EXPECT_EQ(Ler("C:\\Mervan\\ocupado.txt"), "outro");  // an existing target is never replaced
    EXPECT_TRUE(Existe("C:\\Mervan\\origem.txt"));
}

TEST_F(Arquivos, CopiarAtualizadoEsperaUmaOrigemNova)
{
    Gravar("C:\\Mervan\\lista.txt", "velha");
    // One day before the test clock, so the list counts as old when the copy is requested.
    Datar("C:\\Mervan\\lista.txt", inicio - 1);
    Gravar("C:\\Mervan\\copia.txt", "anterior");
    // Only an old source: one attempt without retries, then bounded retries.
    EXPECT_FALSE(Arquivo_CopiarAtualizado("C:\\Mervan\\lista.txt", "C:\\Mervan\\copia.txt", false));
    EXPECT_EQ(relogio.Dormido(), 0);
    EXPECT_FALSE(Arquivo_CopiarAtualizado("C:\\Mervan\\lista.txt", "C:\\Mervan\\copia.txt", true));
    EXPECT_EQ(relogio.Dormido(), (ARQUIVO_TENTATIVAS_MAX - 1) * 100);
    // The other program rewrites the list during the wait: copied over the old copy.
    const int base = relogio.Pausas();
    // Stands for the program that produces the list. The new date is one second after the current
    // test time, so it is certainly later than the moment the copy was requested.
    relogio.AoDormir = [this, base](int pausa) {
        if (pausa - base == 2) {
            Gravar("C:\\Mervan\\lista.txt", "nova");
            Datar("C:\\Mervan\\lista.txt", Now() + EncodeTime(0, 0, 1));
        }
    };
    // Moves the clock one hour ahead.
    relogio.Avancar(1.0 / 24);
    const long long antes = relogio.Dormido();
    EXPECT_TRUE(Arquivo_CopiarAtualizado("C:\\Mervan\\lista.txt", "C:\\Mervan\\copia.txt", true));
    // The rewrite happens in the second pause, so the third attempt copies after 200 ms. Unlike
    // Arquivo_Copiar, this routine replaces an existing target.
    EXPECT_EQ(relogio.Dormido() - antes, 200);
    EXPECT_EQ(Ler("C:\\Mervan\\copia.txt"), "nova");
}

TEST_F(Arquivos, ApagarArquivoQueNaoExiste)
{
    // A file that is not there counts as deleted: true is returned with no pause, even with
    // retries on.
    EXPECT_TRUE(Arquivo_Apagar("C:\\Mervan\\nenhum.txt", true));
    EXPECT_EQ(relogio.Dormido(), 0);
    // The panel may not have been created yet, so null is accepted as not visible.
    EXPECT_TRUE(frmAguarde == nullptr || !frmAguarde->Visible());
    Gravar("C:\\Mervan\\a.txt", "x");
    EXPECT_TRUE(Arquivo_Apagar("C:\\Mervan\\a.txt", false));
    EXPECT_FALSE(Existe("C:\\Mervan\\a.txt"));
    EXPECT_TRUE(mensagens.Caixas().empty());
}

TEST_F(Arquivos, ApagarInsistindoAvisaEDesiste)
{
    std::vector<std::pair<int, std::string>> avisos;
    // Records the panel's text at a pause only when it differs from the last one recorded, which
    // leaves the pause at which each warning first appeared.
    relogio.AoDormir = [&](int pausa) {
        if (frmAguarde && frmAguarde->Visible() && (avisos.empty() || avisos.back().second != frmAguarde->LblMensagem->Caption()))
            avisos.emplace_back(pausa, frmAguarde->LblMensagem->Caption());
    };
    EXPECT_FALSE(Arquivo_Apagar(kIndelevel, true));
    EXPECT_EQ(relogio.Dormido(), (ARQUIVO_TENTATIVAS_MAX - 1) * 100);
    // The n-th attempt follows the (n-1)-th pause; its text is up when the next pause begins.
    const std::string nome = "\r\n'" + kIndelevel + "'";
    const std::vector<std::pair<int, std::string>> esperados = {
        {10, "Dificuldade \"pequena\" em apagar o arquivo " + nome},
        {20, "Dificuldade \"moderada\" em apagar o arquivo " + nome},
        {40, "Dificuldade \"média\" em apagar o arquivo " + nome},
    };
    EXPECT_EQ(avisos, esperados);
    // The panel must be gone once the routine gives up, leaving the final error box as the single
    // message.
    EXPECT_FALSE(frmAguarde->Visible());
    EXPECT_EQ(mensagens.Textos(), std::vector<std::string>{"Não foi possível apagar o arquivo \"" + kIndelevel + "\"!"});
    EXPECT_EQ(mensagens.Ultima().largura, 500);
}

TEST_F(Arquivos, ApagarTentativasContadas)
{
    // A count below 1 is refused with its own message.
    EXPECT_FALSE(Arquivo_ApagarTentativas("C:\\Mervan\\a.txt", 0));
    EXPECT_EQ(mensagens.Textos(),
              std::vector<std::string>{"Quantidade mínima de tentativas para apagar não pode ser inferior a 1(um)!"});
    mensagens.Esquecer();

    EXPECT_FALSE(Arquivo_ApagarTentativas(kIndelevel, 3));
    // The three failed attempts sleep 1000 ms in total. The same total after the later successful
    // deletion shows that success at the first attempt adds no pause.
    EXPECT_EQ(relogio.Dormido(), 1000);
    EXPECT_EQ(mensagens.Textos(), std::vector<std::string>{"Não foi possível apagar o arquivo \"" + kIndelevel + "\"!"});
    mensagens.Esquecer();

    Gravar("C:\\Mervan\\a.txt", "x");
    EXPECT_TRUE(Arquivo_ApagarTentativas("C:\\Mervan\\a.txt", 3));
    EXPECT_EQ(relogio.Dormido(), 1000);
    EXPECT_TRUE(mensagens.Caixas().empty());
}

TEST_F(Arquivos, CopiarPastaPelaMascara)
{
    Gravar("C:\\Mervan\\Origem\\a.txt", "a");
    Gravar("C:\\Mervan\\Origem\\B.TXT", "b");
    Gravar("C:\\Mervan\\Origem\\c.xml", "c");
    fs::create_directories(CaminhoReal("C:\\Mervan\\Destino"));
    // The mask ignores case, so "*.txt" also takes B.TXT, which keeps its own spelling. The target
    // folder may end with a backslash.
    EXPECT_TRUE(Arquivo_CopiarPasta(nullptr, "C:\\Mervan\\Origem", "C:\\Mervan\\Destino\\", "*.txt"));
    EXPECT_EQ(Ler("C:\\Mervan\\Destino\\a.txt"), "a");
    EXPECT_EQ(Ler("C:\\Mervan\\Destino\\B.TXT"), "b");
    EXPECT_FALSE(Existe("C:\\Mervan\\Destino\\c.xml"));

    try {
        // A mask that matches nothing raises an exception, whereas a copy that cannot be made
        // returns false, as the last check shows.
        Arquivo_CopiarPasta(nullptr, "C:\\Mervan\\Origem", "C:\\Mervan\\Destino", "*.pdf");
        ADD_FAILURE() << "sem exceção";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Não foi encontrado Arquivos para copiar");
    }
    // The mask does match c.xml, so the false comes from the missing target folder.
    EXPECT_FALSE(Arquivo_CopiarPasta(nullptr, "C:\\Mervan\\Origem", "C:\\Mervan\\Falta", "*.xml"));
}

TEST_F(Arquivos, ListarNaCaixa)
{
    Gravar("C:\\Mervan\\Lista\\b.txt", "");
    Gravar("C:\\Mervan\\Lista\\A.txt", "");
    Gravar("C:\\Mervan\\Lista\\c.xml", "");
    TFileListBox caixa(nullptr);
    EXPECT_TRUE(Arquivo_ListarNaCaixa(caixa, "C:\\Mervan\\Lista", "*.txt"));
    EXPECT_EQ(caixa.Items().Linhas(), (std::vector<std::string>{"A.txt", "b.txt"}));
    // The first item becomes selected, and FileName joins the folder with that item.
    EXPECT_EQ(caixa.ItemIndex(), 0);
    EXPECT_EQ(caixa.FileName(), "C:\\Mervan\\Lista\\A.txt");
    // No match is still a success; the earlier items and the selected name must be gone.
    EXPECT_TRUE(Arquivo_ListarNaCaixa(caixa, "C:\\Mervan\\Lista", "*.pdf"));
    EXPECT_EQ(caixa.Count(), 0);
    EXPECT_EQ(caixa.FileName(), "");
}

TEST_F(Arquivos, CompactarListarEExtrair)
{
    Gravar("C:\\Mervan\\Xml\\1.xml", "<a/>");
    Gravar("C:\\Mervan\\Xml\\2.xml", "<b/>");
    Gravar("C:\\Mervan\\Xml\\Sub\\3.xml", "<c/>");
    // The extension does not decide the format: Zip_ListarArquivos opens this .rar name as a zip.
    ASSERT_TRUE(Arquivo_CompactarRar("C:\\Mervan\\Xml.rar", "C:\\Mervan\\Xml\\*.*"));
    // Starts with an old entry to show that the list is replaced and not extended.
    TDynamicStringArray nomes{"velho"};
    ASSERT_TRUE(Zip_ListarArquivos(nullptr, "C:\\Mervan\\Xml.rar", nomes));
    // The order of entries in the archive is not part of the contract, so the names are sorted
    // before comparing.
    std::sort(nomes.begin(), nomes.end());
    EXPECT_EQ(nomes, (TDynamicStringArray{"1.xml", "2.xml"}));  // a mask takes the folder's own files

    ASSERT_TRUE(Arquivo_Descompactar(1, "C:\\Mervan\\Xml.rar", "C:\\Mervan\\Saida"));
    EXPECT_EQ(Ler("C:\\Mervan\\Saida\\2.xml"), "<b/>");

    // A folder goes in whole, under its own name.
    ASSERT_TRUE(Arquivo_CompactarRar("C:\\Mervan\\Pasta.zip", "C:\\Mervan\\Xml"));
    // Format 0 is used here with the .zip name and format 1 above with .rar; both extract the same
    // kind of archive.
    ASSERT_TRUE(Arquivo_Descompactar(0, "C:\\Mervan\\Pasta.zip", "C:\\Mervan\\Saida2"));
    EXPECT_EQ(Ler("C:\\Mervan\\Saida2\\Xml\\Sub\\3.xml"), "<c/>");
    EXPECT_TRUE(mensagens.Caixas().empty());
}

TEST_F(Arquivos, ArquivosCompactadosComProblema)
{
    // Empty, unreadable and missing archives have no content.
    Gravar("C:\\Mervan\\vazio.zip", std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    Gravar("C:\\Mervan\\ruim.zip", "isto não é um zip");
    // The three cases share one message and one result, and the old list is emptied even on
    // failure.
    for (const char* arquivo : {"C:\\Mervan\\vazio.zip", "C:\\Mervan\\ruim.zip", "C:\\Mervan\\nenhum.zip"}) {
        SCOPED_TRACE(arquivo);
        TDynamicStringArray nomes{"velho"};
        EXPECT_FALSE(Zip_ListarArquivos(nullptr, arquivo, nomes));
        EXPECT_TRUE(nomes.empty());
        EXPECT_EQ(mensagens.Ultima().texto, "O arquivo \"" + std::string(arquivo) + "\" compactado não possui conteúdo!");
    }
    // Clears the boxes of the loop, so the full list compared at the end holds only those of the
    // calls below.
    mensagens.Esquecer();

    // Zip_Extrair throws and shows no box, while Arquivo_Descompactar turns the same failure into
    // a message and false.
    EXPECT_THROW(Zip_Extrair("C:\\Mervan\\ruim.zip", "C:\\Mervan\\Saida"), Exception);
    EXPECT_FALSE(Arquivo_Descompactar(1, "C:\\Mervan\\ruim.zip", "C:\\Mervan\\Saida"));
    // 2 is not a known format, so the file's content does not matter and the message differs.
    EXPECT_FALSE(Arquivo_Descompactar(2, "C:\\Mervan\\ruim.zip", "C:\\Mervan\\Saida"));
    EXPECT_FALSE(Arquivo_CompactarRar("C:\\Mervan\\nada.zip", "C:\\Mervan\\Vazia\\*.*"));
    EXPECT_EQ(mensagens.Textos(), (std::vector<std::string>{
        "Não foi possível descompactar o arquivo \"C:\\Mervan\\ruim.zip\",\r\nverifique se o compactador \"WinRAR\" está instalado!",
        "Eesse formato não foi programado",
        "Não foi possível compactar o arquivo \"C:\\Mervan\\Vazia\\*.*\",\r\nverifique se o compactador \"WinRAR\" está instalado!",
    }));
}

TEST_F(Arquivos, ExtrairRecusaEntradaQueSaiDaPasta)
{
    fs::create_directories(CaminhoReal("C:\\Mervan"));
    {
        int erro = 0;
        zip_t* z = zip_open(CaminhoReal("C:\\Mervan\\mau.zip").c_str(), ZIP_CREATE, &erro);
        ASSERT_TRUE(z);
        // libzip reads the buffer when the archive is closed and, with the last argument 0, does
        // not free it, so the data must live until zip_close.
        static const char dados[] = "x";
        zip_file_add(z, "bom.txt", zip_source_buffer(z, dados, 1, 0), 0);
        // From C:\Mervan\A\B two steps up lead to C:\Mervan, which is where the check below looks
        // for fora.txt.
        zip_file_add(z, "..\\..\\fora.txt", zip_source_buffer(z, dados, 1, 0), 0);
        ASSERT_EQ(zip_close(z), 0);
    }
    EXPECT_THROW(Zip_Extrair("C:\\Mervan\\mau.zip", "C:\\Mervan\\A\\B"), Exception);
    EXPECT_FALSE(Existe("C:\\Mervan\\fora.txt"));
    // bom.txt comes first in the archive and is harmless, yet it is not written either: one
    // refused entry stops the extraction before anything is created.
    EXPECT_FALSE(Existe("C:\\Mervan\\A\\B\\bom.txt"));
}

TEST_F(Arquivos, ExtrairRecusaVinculoEGravaCadaArquivoInteiro)
{
    fs::create_directories(CaminhoReal("C:\\Mervan"));
    static const char dados[] = "/etc/passwd";
    {
        int erro = 0;
        zip_t* z = zip_open(CaminhoReal("C:\\Mervan\\vinculo.zip").c_str(), ZIP_CREATE, &erro);
        ASSERT_TRUE(z);
        zip_file_add(z, "bom.txt", zip_source_buffer(z, dados, 1, 0), 0);
        // For a link entry the data is the path it points to; the length leaves out the
        // terminating zero.
        const zip_int64_t i = zip_file_add(z, "senhas", zip_source_buffer(z, dados, sizeof dados - 1, 0), 0);
        // For Unix entries the file mode sits in the upper 16 bits of the attributes. Octal
        // 0120777 is a symbolic link with full permissions.
        zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, zip_uint32_t(0120777) << 16);
        ASSERT_EQ(zip_close(z), 0);
    }
    // EXPECT_THROW would accept any text, so the exception is caught by hand to check that it
    // names the archive and the entry.
    try {
        Zip_Extrair("C:\\Mervan\\vinculo.zip", "C:\\Mervan\\Saida");
        ADD_FAILURE() << "um vínculo foi extraído";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "O arquivo compactado \"C:\\Mervan\\vinculo.zip\" contém um vínculo não permitido: senhas");
    }
    // The check alone refuses the archive too, without a target folder.
    EXPECT_THROW(Zip_Verificar("C:\\Mervan\\vinculo.zip"), Exception);
    EXPECT_FALSE(Existe("C:\\Mervan\\Saida\\bom.txt"));
    EXPECT_FALSE(Existe("C:\\Mervan\\Saida\\senhas"));

    // An entry whose data fails its check leaves the file that was there, and no part of the new one.
    const std::string grande(5000, 'n');
    {
        int erro = 0;
        zip_t* z = zip_open(CaminhoReal("C:\\Mervan\\estragado.zip").c_str(), ZIP_CREATE, &erro);
        ASSERT_TRUE(z);
        const zip_int64_t i = zip_file_add(z, "Leiame.txt", zip_source_buffer(z, grande.data(), grande.size(), 0), 0);
        // Stored without compression, the data lies in the archive byte for byte, so one byte can
        // be changed later without breaking the archive's structure.
        zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_STORE, 0);
        ASSERT_EQ(zip_close(z), 0);
    }
    std::string zip = Ler("C:\\Mervan\\estragado.zip");
    // The first occurrence of the name is in the entry's header, right before the data. Moving
    // 2000 bytes on lands inside the 5000 letters n, so only the checksum stops matching.
    zip[zip.find("Leiame.txt") + 2000] = 'x';
    Gravar("C:\\Mervan\\estragado.zip", zip);
    Gravar("C:\\Mervan\\Saida\\Leiame.txt", "antigo");
    EXPECT_THROW(Zip_Extrair("C:\\Mervan\\estragado.zip", "C:\\Mervan\\Saida"), Exception);
    EXPECT_EQ(Ler("C:\\Mervan\\Saida\\Leiame.txt"), "antigo");
    // Exactly one item in the folder means no partly written file was left beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(CaminhoReal("C:\\Mervan\\Saida")), fs::directory_iterator()), 1);
}

TEST_F(Arquivos, DataUri)
{
    Gravar("C:\\Mervan\\a.PDF", "abc");
    Gravar("C:\\Mervan\\a.png", "abcd");
    Gravar("C:\\Mervan\\a.jpeg", "ab");
    Gravar("C:\\Mervan\\a.gif", "abc");
    Gravar("C:\\Mervan\\vazio.png", "");
    // PDF, PNG and JPEG get a prefix with their type, and the extension's case does not matter. A
    // .gif yields bare Base64, and an empty or missing file yields an empty string.
    const struct {
        const char *arquivo, *uri;
    } casos[] = {
        {"C:\\Mervan\\a.PDF", "data:application/pdf;base64,YWJj"},
        {"C:\\Mervan\\a.png", "data:image/PNG;base64,YWJjZA=="},
        {"C:\\Mervan\\a.jpeg", "data:image/jpeg;base64,YWI="},
        {"C:\\Mervan\\a.gif", "YWJj"},
        {"C:\\Mervan\\vazio.png", ""},
        {"C:\\Mervan\\nenhum.pdf", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        // The initial text shows that the routine sets the result even when there is nothing to
        // encode.
        std::string uri = "antes";
        Arquivo_DataUri(c.arquivo, uri);
        EXPECT_EQ(uri, c.uri);
    }
    // The prefix is chosen by the extension without its dot; "jpg" gives the same type as the
    // .jpeg file above.
    EXPECT_EQ(Arquivo_DataUriPrefixo("jpg"), "data:image/jpeg;base64,");
    EXPECT_EQ(Arquivo_DataUriPrefixo("bmp"), "data:image/BMP;base64,");
}
