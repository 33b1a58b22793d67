#include "vendas/uArqAutoSave.h"
#include "apoio/EstadoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "estado/ConfiguracaoEstacao.h"
#include "estado/EmpresaPerfil.h"
#include "estado/LojaParametros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "plataforma/sistema/Excecoes.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace vendas;

namespace {

const bool g_estado = EstadoDeTeste_Guardar("vendas: arquivo de recuperação",
    EstadoDeTeste_Copias(vArqAutoSave_PreVendaPendente, vArqAutoSave_FrenteDeCaixaPendente));

Currency C(const char* texto) { return Currency::Ler(texto); }

TArqAutoSaveMovi01 ItemPadaria()
{
    TArqAutoSaveMovi01 i;
    i.Codigo = "00012001";
    i.Descr = "Pão de açúcar";
    i.Un = "KG";
    i.Qt = 1.5;
    i.Preco = C("2,5");
    i.PrecoTotal = C("3,75");
    i.Prod01_Venda = C("2,5");
    i.PCusto = C("1,2345");
    i.DescProdMax = C("10");
    i.Ambiente = "Padaria";
    i.Ncm = "19059090";
    i.EAN = "7891234567895";
    i.Prod01_ProdIcm = C("18");
    i.Prod01_Icmi = C("18");
    i.Prod01_SitTrib = "000";
    i.ConvDescPerc = C("0,0833");
    i.Prod01_Refe = "REF-1";
    i.Prod01_ControlarLote = "S";
    i.IdLote = "L2026";
    i.QtEmb = 12;
    i.VendaAtacado = 2.25;
    i.Prod01NcmCest = "1706200";
    i.Prod01NcmTaxa_Fcp = C("2");
    i.Prescritor = "Dr. Silva";
    i.Cid = "J11";
    i.NNotifMed = "123";
    i.DPrescrMed = "01/07/2026";
    i.UsoProlongado = "N";
    i.DescontoTipo = "P";
    return i;
}

TArqAutoSaveMovi01 Item(const std::string& codigo, const std::string& descr, double qt, const char* preco)
{
    TArqAutoSaveMovi01 i;
    i.Codigo = codigo;
    i.Descr = descr;
    i.Un = "UN";
    i.Qt = qt;
    i.Preco = C(preco);
    i.Prod01_Venda = C(preco);
    i.PrecoTotal = C(preco);
    i.EAN = "789" + codigo;
    return i;
}

TArqAutoSaveRece01 Pagamento(int nro, const char* valor)
{
    TArqAutoSaveRece01 p;
    p.NroItem = nro;
    p.PgtoCodigo = "01";
    p.PgtoDescricao = "Dinheiro";
    p.lkIdOrder = 1;
    p.lkTipoDocCodigo = "01";
    p.lkTipoDocDescricao = "DINHEIRO";
    p.lkTipoDocTpDoc = "1";
    p.Valor = C(valor);
    p.ValorComDesc = C(valor);
    p.StsConfir = true;
    return p;
}

// What a restore gives back: everything but the barcode and the total, which the list computes again.
std::string Restaurado(TArqAutoSaveMovi01 i)
{
    i.EAN.clear();
    i.PrecoTotal = Currency();
    return ArqAutoSave_Movi01Linha(i);
}

class ArqAutoSave : public AmbienteWindows {
protected:
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        estado::empresa.vEmpresaIni = "ABC";
        estado::empresa.vLojaMod_frmEncomendas = false;
        estado::empresa.vLojaMod_Prod01UsarPrecoAtacado = false;
        estado::estacao.vCfg_LojaNum = 1;
        estado::loja.vLoja01_CNPJ[1] = "12345678000199";
        shell::vArqInstancias = "C:\\Mervan\\Log\\CaldrivoInstancias.per";
        vArqAutoSave_PreVendaPendente = false;
        vArqAutoSave_FrenteDeCaixaPendente = false;
        ArqAutoSave_TravasLiberar();
        ArqAutoSave_Rece01ReopenCriar(reabertos);
        ArqAutoSave_Rece01ReopenDefinir(&reabertos);
    }
    void TearDown() override
    {
        ArqAutoSave_TravasLiberar();
        ArqAutoSave_Rece01ReopenDefinir(nullptr);
        Relogio::Definir(nullptr);
    }

    static std::string Nome(TFrenteDeCaixa_ArqAutoSave_File tipo)
    {
        std::string nome;
        ArqAutoSave_NomeArquivo(tipo, nome);
        return nome;
    }
    static QString Real(TFrenteDeCaixa_ArqAutoSave_File tipo) { return QString::fromStdString(CaminhoReal(Nome(tipo))); }
    static bool Existe(TFrenteDeCaixa_ArqAutoSave_File tipo) { return QFileInfo::exists(Real(tipo)); }
    static std::string Bytes(TFrenteDeCaixa_ArqAutoSave_File tipo)
    {
        QFile f(Real(tipo));
        if (!f.open(QIODevice::ReadOnly))
            return "<ausente>";
        return f.readAll().toStdString();
    }
    static void Gravar(TFrenteDeCaixa_ArqAutoSave_File tipo, const std::string& utf8)
    {
        QFile f(Real(tipo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string bytes = Utf8ParaCp1252(utf8);
        f.write(bytes.data(), qint64(bytes.size()));
    }
    // The file's lines, each of which must end with CR LF.
    static std::vector<std::string> Linhas(TFrenteDeCaixa_ArqAutoSave_File tipo)
    {
        const std::string t = Cp1252ParaUtf8(Bytes(tipo));
        std::vector<std::string> linhas;
        size_t ini = 0;
        for (size_t fim; (fim = t.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
            linhas.push_back(t.substr(ini, fim - ini));
        EXPECT_EQ(ini, t.size()) << "the last line has no CR LF";
        return linhas;
    }
    // Another copy of the program that took the sales file's lock first and lives on; ended by the destructor.
    struct OutraCopia {
        pid_t pid = -1;
        explicit OutraCopia(const std::string& pArquivo)
        {
            int canal[2];
            if (pipe(canal) != 0)
                return;
            pid = fork();
            if (pid == 0) {
                QLockFile trava(QString::fromStdString(CaminhoReal(pArquivo) + ".lock"));
                const char ok = trava.tryLock(0) ? '1' : '0';
                if (write(canal[1], &ok, 1) != 1)
                    _exit(1);
                for (;;)
                    pause();
            }
            char ok = '0';
            if (pid < 0 || read(canal[0], &ok, 1) != 1 || ok != '1')
                ADD_FAILURE() << "the other copy did not take the lock";
            close(canal[0]);
            close(canal[1]);
        }
        ~OutraCopia()
        {
            if (pid > 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
    };
    static void MarcadorDeInstancias()
    {
        QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan\\Log")));
        QFile f(QString::fromStdString(CaminhoReal(shell::vArqInstancias)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A sale as the sales screen writes it: the first item starts the file.
    static void Venda(const std::vector<TArqAutoSaveMovi01>& itens)
    {
        ASSERT_TRUE(ArqAutoSave_Iniciar(tFileFrenteDeCaixa));
        ASSERT_TRUE(ArqAutoSave_Pedi01Adicionar(tFileFrenteDeCaixa, "000123", EncodeDate(2026, 7, 2)));
        for (const auto& i : itens)
            ASSERT_TRUE(ArqAutoSave_Movi01Adicionar(tFileFrenteDeCaixa, i));
    }
    // Restores the kind, with the items the sales screen would get.
    static bool Restaurar(TFrenteDeCaixa_ArqAutoSave_File tipo, std::vector<TArqAutoSaveMovi01>& itens, int& depois)
    {
        return RestaurarVendaAutoSave(
            tipo, [&](const TArqAutoSaveMovi01& i) { EXPECT_EQ(depois, 0); itens.push_back(i); }, [&] { ++depois; });
    }

    static bool SoDoDono(TFrenteDeCaixa_ArqAutoSave_File tipo)
    {
        namespace fs = std::filesystem;
        return (fs::status(CaminhoReal(Nome(tipo))).permissions() & fs::perms::all) ==
               (fs::perms::owner_read | fs::perms::owner_write);
    }

    RelogioDeTeste relogio{EncodeDate(2026, 7, 3) + EncodeTime(9, 5, 7)};
    GravadorMensagens mensagens;
    TVirtualTable reabertos;
};

} // namespace

TEST_F(ArqAutoSave, NomeDoArquivoPorTipoComOCnpjDaLoja)
{
    const struct {
        TFrenteDeCaixa_ArqAutoSave_File tipo;
        const char *cnpj, *nome;
    } casos[] = {
        {tFileFrenteDeCaixa, "12345678000199", "C:\\Mervan\\Arquivos\\FrenteDeCaixa\\AutoSave_FrenteDeCaixa[12345678000199].Txt"},
        {tFilePreVenda, "12345678000199", "C:\\Mervan\\Arquivos\\FrenteDeCaixa\\AutoSave_PreVenda[12345678000199].Txt"},
        // with its "/" the CNPJ would name a folder that does not exist, and the first item would end the program
        {tFileFrenteDeCaixa, "12.345.678/0001-99", "C:\\Mervan\\Arquivos\\FrenteDeCaixa\\AutoSave_FrenteDeCaixa[12345678000199].Txt"},
        {tFileFrenteDeCaixa, "", "C:\\Mervan\\Arquivos\\FrenteDeCaixa\\AutoSave_FrenteDeCaixa[].Txt"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        estado::loja.vLoja01_CNPJ[1] = c.cnpj;
        EXPECT_EQ(Nome(c.tipo), c.nome);
        ASSERT_TRUE(ArqAutoSave_Iniciar(c.tipo));
        EXPECT_TRUE(Existe(c.tipo));
        ASSERT_TRUE(ArqAutoSave_Limpar(c.tipo));
    }
    EXPECT_TRUE(mensagens.Caixas().empty());
}

TEST_F(ArqAutoSave, PortaoDoArquivo)
{
    const struct {
        const char* caso;
        const char* perfil;
        bool marcador, preVenda, outraCopia;
        bool ativoVenda, ativoPreVenda;
    } casos[] = {
        {"normal", "ABC", false, false, false, true, true},
        {"perfil QOX", "QOX", false, false, false, false, false},
        // the instance marker (a station without a fiscal printer writes it at start) leaves the file in use
        {"marcador de instâncias", "ABC", true, false, false, true, true},
        // a second copy started while the first one lives keeps out of the first one's sale
        {"segunda cópia do programa", "ABC", true, false, true, false, true},
        // pre-sale mode writes every item to MOVI01 at once: only the pre-sale file stays in use
        {"modo pré-venda", "ABC", false, true, false, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        estado::empresa.vEmpresaIni = c.perfil;
        estado::empresa.vLojaMod_frmEncomendas = c.preVenda;
        QFile::remove(QString::fromStdString(CaminhoReal(shell::vArqInstancias)));
        if (c.marcador)
            MarcadorDeInstancias();
        ArqAutoSave_TravasLiberar();
        std::optional<OutraCopia> outra;
        if (c.outraCopia)
            outra.emplace(Nome(tFileFrenteDeCaixa));
        EXPECT_EQ(ArqAutoSave_Ativo(tFileFrenteDeCaixa), c.ativoVenda);
        EXPECT_EQ(ArqAutoSave_Ativo(tFilePreVenda), c.ativoPreVenda);
        if (c.ativoVenda)
            continue;

        // Closed: the file is never written, cleared or read, whatever waits.
        const std::string antes = "Ini|Data:=01/07/2026|Hora:=08:00:00\r\nPedi01|Pedido:=|Data:=01/07/2026\r\n"
                                  "Movi01|Codigo:=00001000|Qt:=1\r\n";
        Gravar(tFileFrenteDeCaixa, antes);
        vArqAutoSave_FrenteDeCaixaPendente = false;
        EXPECT_TRUE(ArqAutoSave_Limpar(tFileFrenteDeCaixa));
        EXPECT_TRUE(ArqAutoSave_Iniciar(tFileFrenteDeCaixa));
        EXPECT_TRUE(ArqAutoSave_Pedi01Adicionar(tFileFrenteDeCaixa, "1", EncodeDate(2026, 7, 3)));
        EXPECT_TRUE(ArqAutoSave_Movi01Adicionar(tFileFrenteDeCaixa, ItemPadaria()));
        EXPECT_TRUE(ArqAutoSave_Movi01Excluir(tFileFrenteDeCaixa, 1, "00001000"));
        EXPECT_EQ(Bytes(tFileFrenteDeCaixa), antes);
        vArqAutoSave_FrenteDeCaixaPendente = true;
        std::vector<TArqAutoSaveMovi01> itens;
        int depois = 0;
        EXPECT_TRUE(Restaurar(tFileFrenteDeCaixa, itens, depois));
        EXPECT_TRUE(itens.empty());
        EXPECT_EQ(depois, 0);
        EXPECT_TRUE(vArqAutoSave_FrenteDeCaixaPendente);
        if (outra) {
            // That copy killed, its lock left behind: the copy started next takes the file over.
            outra.reset();
            ArqAutoSave_TravasLiberar();
            EXPECT_TRUE(ArqAutoSave_Ativo(tFileFrenteDeCaixa));
        }
    }
}

TEST_F(ArqAutoSave, VerificarArquivosMarcaOQueEspera)
{
    const struct {
        const char* caso;
        const char* perfil;
        bool preVenda, arquivoPreVenda, arquivoVenda;
        bool pendentePreVenda, pendenteVenda;
    } casos[] = {
        {"nenhum arquivo", "ABC", false, false, false, false, false},
        {"venda interrompida", "ABC", false, false, true, false, true},
        {"pré-venda interrompida", "ABC", false, true, false, true, false},
        {"modo pré-venda", "ABC", true, false, false, true, false},
        {"perfil QOX", "QOX", false, false, false, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        estado::empresa.vEmpresaIni = c.perfil;
        estado::empresa.vLojaMod_frmEncomendas = c.preVenda;
        QFile::remove(Real(tFilePreVenda));
        QFile::remove(Real(tFileFrenteDeCaixa));
        if (c.arquivoPreVenda)
            Gravar(tFilePreVenda, "Ini\r\n");
        if (c.arquivoVenda)
            Gravar(tFileFrenteDeCaixa, "Ini\r\n");
        ArqAutoSave_VerificarArquivos();
        EXPECT_EQ(vArqAutoSave_PreVendaPendente, c.pendentePreVenda);
        EXPECT_EQ(vArqAutoSave_FrenteDeCaixaPendente, c.pendenteVenda);
    }
}

TEST_F(ArqAutoSave, LinhasGravadasNaPaginaDoWindowsComVirgulaDecimal)
{
    Venda({ItemPadaria()});
    const auto linhas = Linhas(tFileFrenteDeCaixa);
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0], "Ini|Data:=03/07/2026|Hora:=09:05:07");
    EXPECT_EQ(linhas[1], "Pedi01|Pedido:=000123|Data:=02/07/2026");
    EXPECT_EQ(linhas[2],
              "Movi01|Codigo:=00012001|Descr:=Pão de açúcar|Un:=KG|Qt:=1,5|Preco:=2,50|PrecoTotal:=3,75"
              "|Prod01_Venda:=2,5|Prod01_Promocao:=0|PCusto:=1,2345|DescProdMax:=10|Ambiente:=Padaria"
              "|Ncm:=19059090|EAN:=7891234567895|Prod01_ProdIcm:=18|Prod01_Icmi:=18|Prod01_SitTrib:=000"
              "|Prod01_IcmReducao:=0|ConvQtdade:=0|ConvPmc:=0|ConvPrecoLiq:=0|ConvDescPerc:=0,0833"
              "|ConvPrecoARecNaLoja:=0|Prod01_Refe:=REF-1|Prod01_ControlarLote:=S|IdLote:=L2026|QtEmb:=12"
              "|VendaAtacado:=2,25|Prod01NcmCest:=1706200|Prod01NcmTaxa_Fcp:=2|Prescritor:=Dr. Silva|Cid:=J11"
              "|NNotifMed:=123|DPrescrMed:=01/07/2026|UsoProlongado:=N|PedidoTroca:=|DescontoTipo:=P"
              "|Prod01_Artigo:=|Prod01Pai:=");
    EXPECT_NE(Bytes(tFileFrenteDeCaixa).find("P\xE3o de a\xE7\xFA" "car"), std::string::npos);
    EXPECT_TRUE(mensagens.Caixas().empty());
}

TEST_F(ArqAutoSave, PrecoComAsCasasDaInstalacao)
{
    const struct {
        bool atacado;
        const char *preco, *escrito, *lido;
    } casos[] = {
        {false, "2", "2,00", "2"},
        {false, "1,2345", "1,23", "1,23"},
        {true, "1,2345", "1,2345", "1,2345"},
        {true, "2,5", "2,50", "2,5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.preco);
        estado::empresa.vLojaMod_Prod01UsarPrecoAtacado = c.atacado;
        TArqAutoSaveMovi01 i;
        i.Preco = C(c.preco);
        const std::string linha = ArqAutoSave_Movi01Linha(i);
        EXPECT_NE(linha.find(std::string("|Preco:=") + c.escrito + "|"), std::string::npos) << linha;
        EXPECT_EQ(ArqAutoSave_Movi01Ler(linha).Preco, C(c.lido));
    }
}

TEST_F(ArqAutoSave, VendaInterrompidaVoltaComOsItensNaOrdem)
{
    TArqAutoSaveMovi01 segundo = Item("00200003", "Dipirona 500mg", 2, "7,99");
    segundo.IdLote = "LT-77";
    segundo.Prescritor = "Dra. Souza";
    segundo.Cid = "R51";
    segundo.NNotifMed = "A123456";
    segundo.DPrescrMed = "30/06/2026";
    segundo.UsoProlongado = "S";
    segundo.DescontoTipo = "C";
    const std::vector<TArqAutoSaveMovi01> venda = {ItemPadaria(), segundo, Item("00300000", "Sacola", 0.125, "0,1")};
    Venda(venda);
    const std::string gravado = Bytes(tFileFrenteDeCaixa);

    // The next run: the file waits, and starting a new sale keeps it.
    ArqAutoSave_VerificarArquivos();
    ASSERT_TRUE(vArqAutoSave_FrenteDeCaixaPendente);
    EXPECT_TRUE(ArqAutoSave_Limpar(tFileFrenteDeCaixa));
    EXPECT_TRUE(ArqAutoSave_Iniciar(tFileFrenteDeCaixa));
    EXPECT_TRUE(ArqAutoSave_Movi01Adicionar(tFileFrenteDeCaixa, Item("00900000", "Outro", 1, "1")));
    EXPECT_EQ(Bytes(tFileFrenteDeCaixa), gravado);

    std::vector<TArqAutoSaveMovi01> itens;
    int depois = 0;
    ASSERT_TRUE(Restaurar(tFileFrenteDeCaixa, itens, depois));
    ASSERT_EQ(itens.size(), venda.size());
    for (size_t i = 0; i < venda.size(); ++i) {
        SCOPED_TRACE(venda[i].Codigo);
        EXPECT_EQ(ArqAutoSave_Movi01Linha(itens[i]), Restaurado(venda[i]));
        EXPECT_EQ(itens[i].EAN, "");
    }
    EXPECT_DOUBLE_EQ(itens[0].Qt, 1.5);
    EXPECT_EQ(itens[0].Descr, "Pão de açúcar");
    EXPECT_EQ(itens[1].Preco, C("7,99"));
    EXPECT_EQ(itens[1].IdLote, "LT-77");
    EXPECT_DOUBLE_EQ(itens[2].Qt, 0.125);
    EXPECT_EQ(depois, 1);
    EXPECT_FALSE(vArqAutoSave_FrenteDeCaixaPendente);
    // The restored items stay in the file, which is written as usual from now on.
    EXPECT_EQ(Bytes(tFileFrenteDeCaixa), gravado);
    ASSERT_TRUE(ArqAutoSave_Movi01Adicionar(tFileFrenteDeCaixa, Item("00900000", "Outro", 1, "1")));
    EXPECT_EQ(Linhas(tFileFrenteDeCaixa).size(), 6u);

    // Nothing waits any more.
    itens.clear();
    EXPECT_FALSE(Restaurar(tFileFrenteDeCaixa, itens, depois));
    EXPECT_TRUE(itens.empty());
    EXPECT_EQ(depois, 1);
}

TEST_F(ArqAutoSave, TextoComBarraOuAtribuicaoCortadoSemTocarOutroCampo)
{
    TArqAutoSaveMovi01 i = Item("00400000", "Caixa 12|24 un", 3, "4,5");
    i.Prescritor = "Dr. A:=B";
    i.Prod01Pai = "P|1";
    i.Cid = "linha 1\r\nlinha 2";
    // A text that names another field never stands for it.
    TArqAutoSaveMovi01 outro = Item("00500000", "Depois|Un:=CX|Preco:=0,01|Qt:=99", 1, "1");
    outro.Prod01_Refe = "R|Codigo:=00999000";
    Venda({i, outro});
    // A line break in a value would split the item's line and shift the lines that deletions go by.
    ASSERT_EQ(Linhas(tFileFrenteDeCaixa).size(), 4u);

    vArqAutoSave_FrenteDeCaixaPendente = true;
    std::vector<TArqAutoSaveMovi01> itens;
    int depois = 0;
    ASSERT_TRUE(Restaurar(tFileFrenteDeCaixa, itens, depois));
    ASSERT_EQ(itens.size(), 2u);
    // The value ends at its "|" or ":=", as the file has always been read.
    EXPECT_EQ(itens[0].Descr, "Caixa 12");
    EXPECT_EQ(itens[0].Prescritor, "Dr. A");
    EXPECT_EQ(itens[0].Prod01Pai, "P");
    EXPECT_EQ(itens[0].Cid, "linha 1  linha 2");
    EXPECT_DOUBLE_EQ(itens[0].Qt, 3);
    EXPECT_EQ(itens[0].Preco, C("4,5"));
    EXPECT_EQ(itens[1].Descr, "Depois");
    EXPECT_EQ(itens[1].Un, "UN");
    EXPECT_EQ(itens[1].Preco, C("1"));
    EXPECT_DOUBLE_EQ(itens[1].Qt, 1);
    EXPECT_EQ(itens[1].Codigo, "00500000");
    EXPECT_EQ(itens[1].Prod01_Refe, "R");
}

TEST_F(ArqAutoSave, LinhasDeOutraFormaPelaRegraGeral)
{
    const struct {
        const char* linha;
        const char *descr, *qt, *preco, *lote;
    } casos[] = {
        // names and kind compared without regard to case; missing names empty or 0
        {"MOVI01|descr:=Arroz|QT:=2|Preco:=3,5", "Arroz", "2", "3,5", ""},
        // not the written order: a "|" cuts the value, the rest is a nameless field
        {"Movi01|Descr:=A|B|Qt:=1|IdLote:=L1", "A", "1", "0", "L1"},
        // ":=" cuts the value
        {"Movi01|Qt:=1:=5|Descr:=X", "X", "1", "0", ""},
        // a field without ":=" and empty numbers
        {"Movi01|Descr|Qt:=|Preco:=", "", "0", "0", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        const TArqAutoSaveMovi01 i = ArqAutoSave_Movi01Ler(c.linha);
        EXPECT_EQ(i.Descr, c.descr);
        EXPECT_EQ(Currency::DeDouble(i.Qt), C(c.qt));
        EXPECT_EQ(i.Preco, C(c.preco));
        EXPECT_EQ(i.IdLote, c.lote);
        EXPECT_EQ(i.Codigo, "");
    }
    // a damaged number is no quantity or price of 0
    for (const char* linha : {"Movi01|Descr:=A|Qt:=abc", "Movi01|Descr:=A|Preco:=3,5x", "Movi01|PCusto:=1,2,3"}) {
        SCOPED_TRACE(linha);
        EXPECT_THROW(ArqAutoSave_Movi01Ler(linha), EConvertError);
    }
}

TEST_F(ArqAutoSave, RestaurarSemPagamentosGuardaOArquivo)
{
    const std::string movi = ArqAutoSave_Movi01Linha(Item("00100000", "Um", 1, "1"));
    const struct {
        const char* caso;
        bool arquivo;
        std::string conteudo;
        size_t itens;
    } casos[] = {
        {"só Ini e Pedi01", true, "Ini|Data:=03/07/2026|Hora:=09:00:00\r\nPedi01|Pedido:=|Data:=03/07/2026\r\n", 0},
        {"arquivo sumiu", false, "", 0},
        // other kinds are ignored, as are blank lines, and stay in the file
        {"linhas desconhecidas", true,
         "Ini\r\nPedi01\r\n" + movi + "\r\nOutro|Qt:=9\r\n\r\nmovi01|Descr:=Dois|Qt:=2\r\n", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(Real(tFileFrenteDeCaixa));
        if (c.arquivo)
            Gravar(tFileFrenteDeCaixa, c.conteudo);
        vArqAutoSave_FrenteDeCaixaPendente = true;
        std::vector<TArqAutoSaveMovi01> itens;
        int depois = 0;
        EXPECT_TRUE(Restaurar(tFileFrenteDeCaixa, itens, depois));
        EXPECT_EQ(itens.size(), c.itens);
        EXPECT_EQ(depois, 1);
        EXPECT_FALSE(vArqAutoSave_FrenteDeCaixaPendente);
        if (c.arquivo) {
            EXPECT_EQ(Cp1252ParaUtf8(Bytes(tFileFrenteDeCaixa)), c.conteudo);
        }
    }
}

TEST_F(ArqAutoSave, ExcluirItemTiraALinhaDoItem)
{
    const std::vector<TArqAutoSaveMovi01> venda = {Item("00100000", "Um", 1, "1"), Item("00200000", "Dois", 2, "2"),
                                                   Item("00300000", "Tres", 3, "3")};
    // Profile WQY too: a line left behind brought the deleted item back at the restore.
    for (const char* perfil : {"ABC", "WQY"}) {
        SCOPED_TRACE(perfil);
        estado::empresa.vEmpresaIni = perfil;
        Venda(venda);
        const auto antes = Linhas(tFileFrenteDeCaixa);
        ASSERT_EQ(antes.size(), 5u);
        EXPECT_TRUE(ArqAutoSave_Movi01Excluir(tFileFrenteDeCaixa, 2, "00200000"));
        EXPECT_EQ(Linhas(tFileFrenteDeCaixa), (std::vector<std::string>{antes[0], antes[1], antes[2], antes[4]}));

        // A line that is not there, or not an item's, is the caller's error.
        EXPECT_THROW(ArqAutoSave_Movi01Excluir(tFileFrenteDeCaixa, 3, "00300000"), std::exception);
        EXPECT_THROW(ArqAutoSave_Movi01Excluir(tFileFrenteDeCaixa, 0, "00300000"), std::exception);
        EXPECT_EQ(Linhas(tFileFrenteDeCaixa).size(), 4u);

        // A file that waits to be restored is not the list's.
        vArqAutoSave_FrenteDeCaixaPendente = true;
        EXPECT_TRUE(ArqAutoSave_Movi01Excluir(tFileFrenteDeCaixa, 1, "00100000"));
        EXPECT_EQ(Linhas(tFileFrenteDeCaixa).size(), 4u);
        vArqAutoSave_FrenteDeCaixaPendente = false;

        // No file, nothing to remove.
        QFile::remove(Real(tFileFrenteDeCaixa));
        EXPECT_TRUE(ArqAutoSave_Movi01Excluir(tFileFrenteDeCaixa, 1, "00100000"));
        EXPECT_FALSE(Existe(tFileFrenteDeCaixa));
    }
}

TEST_F(ArqAutoSave, LimparGuardaOArquivoQueEspera)
{
    Venda({Item("00100000", "Um", 1, "1")});
    vArqAutoSave_FrenteDeCaixaPendente = true;
    EXPECT_TRUE(ArqAutoSave_Limpar(tFileFrenteDeCaixa));
    EXPECT_TRUE(Existe(tFileFrenteDeCaixa));

    vArqAutoSave_FrenteDeCaixaPendente = false;
    EXPECT_TRUE(ArqAutoSave_Limpar(tFileFrenteDeCaixa));
    EXPECT_FALSE(Existe(tFileFrenteDeCaixa));
    // Clearing what is not there succeeds, and an item without a started file writes nothing.
    EXPECT_TRUE(ArqAutoSave_Limpar(tFileFrenteDeCaixa));
    EXPECT_TRUE(ArqAutoSave_Movi01Adicionar(tFileFrenteDeCaixa, Item("00100000", "Um", 1, "1")));
    EXPECT_FALSE(Existe(tFileFrenteDeCaixa));
    EXPECT_TRUE(mensagens.Caixas().empty());
}

TEST_F(ArqAutoSave, IniciarRecomecaOArquivo)
{
    Venda({Item("00100000", "Um", 1, "1"), Item("00200000", "Dois", 2, "2")});
    relogio.Dormir(60000);
    ASSERT_TRUE(ArqAutoSave_Iniciar(tFileFrenteDeCaixa));
    EXPECT_EQ(Linhas(tFileFrenteDeCaixa), std::vector<std::string>{"Ini|Data:=03/07/2026|Hora:=09:06:07"});
}

TEST_F(ArqAutoSave, ItemAgrupadoReescreveSuaLinha)
{
    Venda({Item("00100000", "Um", 1, "1"), Item("00200000", "Dois", 2, "2"), Item("00300000", "Tres", 3, "3")});
    const auto antes = Linhas(tFileFrenteDeCaixa);

    // The second row took in another unit: its line carries the new quantity and total.
    TArqAutoSaveMovi01 dois = Item("00200000", "Dois", 3, "1,9");
    dois.PrecoTotal = C("5,7");
    ASSERT_TRUE(ArqAutoSave_Movi01Alterar(tFileFrenteDeCaixa, 2, dois));
    EXPECT_EQ(Linhas(tFileFrenteDeCaixa),
              (std::vector<std::string>{antes[0], antes[1], antes[2], ArqAutoSave_Movi01Linha(dois), antes[4]}));
    EXPECT_TRUE(SoDoDono(tFileFrenteDeCaixa));

    // No such item line: raised, the file as it was.
    const std::string gravado = Bytes(tFileFrenteDeCaixa);
    EXPECT_THROW(ArqAutoSave_Movi01Alterar(tFileFrenteDeCaixa, 4, dois), std::exception);
    EXPECT_THROW(ArqAutoSave_Movi01Alterar(tFileFrenteDeCaixa, 0, dois), std::exception);
    // A waiting file is left alone.
    vArqAutoSave_FrenteDeCaixaPendente = true;
    EXPECT_TRUE(ArqAutoSave_Movi01Alterar(tFileFrenteDeCaixa, 1, dois));
    EXPECT_EQ(Bytes(tFileFrenteDeCaixa), gravado);

    std::vector<TArqAutoSaveMovi01> itens;
    int depois = 0;
    ASSERT_TRUE(Restaurar(tFileFrenteDeCaixa, itens, depois));
    ASSERT_EQ(itens.size(), 3u);
    EXPECT_DOUBLE_EQ(itens[1].Qt, 3);
    EXPECT_EQ(itens[1].Preco, C("1,9"));
}

TEST_F(ArqAutoSave, OrdenarAListaLevaAsLinhasJunto)
{
    const std::vector<TArqAutoSaveMovi01> venda = {Item("00100000", "Um", 1, "1"), Item("00200000", "Dois", 2, "2"),
                                                   Item("00300000", "Tres", 3, "3")};
    Venda(venda);
    ASSERT_TRUE(ArqAutoSave_Rece01Adicionar(tFileFrenteDeCaixa, Pagamento(1, "5")));
    const auto antes = Linhas(tFileFrenteDeCaixa);
    const std::string gravado = Bytes(tFileFrenteDeCaixa);

    // Orders that are not the file's items: raised, nothing moved.
    const std::vector<std::vector<int>> erradas = {{1, 2}, {1, 2, 3, 4}, {1, 1, 2}, {0, 1, 2}, {1, 2, 4}};
    for (const auto& ordem : erradas) {
        EXPECT_THROW(ArqAutoSave_Movi01Reordenar(tFileFrenteDeCaixa, ordem), std::exception);
        EXPECT_EQ(Bytes(tFileFrenteDeCaixa), gravado);
    }
    ASSERT_TRUE(ArqAutoSave_Movi01Reordenar(tFileFrenteDeCaixa, {1, 2, 3}));
    EXPECT_EQ(Bytes(tFileFrenteDeCaixa), gravado);

    // Sorted: "Tres", "Um", "Dois"; the payment stays after the items.
    ASSERT_TRUE(ArqAutoSave_Movi01Reordenar(tFileFrenteDeCaixa, {3, 1, 2}));
    EXPECT_EQ(Linhas(tFileFrenteDeCaixa),
              (std::vector<std::string>{antes[0], antes[1], antes[4], antes[2], antes[3], antes[5]}));
    EXPECT_TRUE(SoDoDono(tFileFrenteDeCaixa));

    // Deleting the first row of the sorted list takes "Tres" out, not "Um".
    ASSERT_TRUE(ArqAutoSave_Movi01Excluir(tFileFrenteDeCaixa, 1, "00300000"));
    vArqAutoSave_FrenteDeCaixaPendente = true;
    std::vector<TArqAutoSaveMovi01> itens;
    int depois = 0;
    ASSERT_TRUE(Restaurar(tFileFrenteDeCaixa, itens, depois));
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[0].Codigo, "00100000");
    EXPECT_EQ(itens[1].Codigo, "00200000");
    EXPECT_EQ(reabertos.RecordCount(), 1);
}

TEST_F(ArqAutoSave, ListaJuntadaDeNovoSubstituiOsItensEGuardaOsPagamentos)
{
    Venda({Item("00100000", "Um", 1, "1"), Item("00200000", "Dois", 2, "2"), Item("00100000", "Um", 5, "1")});
    ASSERT_TRUE(ArqAutoSave_Rece01Adicionar(tFileFrenteDeCaixa, Pagamento(1, "5")));
    const auto antes = Linhas(tFileFrenteDeCaixa);

    // The two rows of "Um" became one: the items are the list's, the payment line is kept after them.
    const std::vector<TArqAutoSaveMovi01> juntos = {Item("00100000", "Um", 6, "1"), Item("00200000", "Dois", 2, "2")};
    ASSERT_TRUE(ArqAutoSave_Movi01Substituir(tFileFrenteDeCaixa, juntos));
    EXPECT_EQ(Linhas(tFileFrenteDeCaixa),
              (std::vector<std::string>{antes[0], antes[1], ArqAutoSave_Movi01Linha(juntos[0]),
                                        ArqAutoSave_Movi01Linha(juntos[1]), antes[5]}));
    EXPECT_TRUE(SoDoDono(tFileFrenteDeCaixa));

    vArqAutoSave_FrenteDeCaixaPendente = true;
    std::vector<TArqAutoSaveMovi01> itens;
    int depois = 0;
    ASSERT_TRUE(Restaurar(tFileFrenteDeCaixa, itens, depois));
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_DOUBLE_EQ(itens[0].Qt, 6);
    EXPECT_EQ(reabertos.RecordCount(), 1);
}

TEST_F(ArqAutoSave, LinhaDoPagamento)
{
    TArqAutoSaveRece01 p = Pagamento(3, "12,5");
    p.PgtoCodigo = "03";
    p.PgtoDescricao = "Cartão de Crédito";
    p.lkIdOrder = 4;
    p.lkTipoDocCodigo = "05";
    p.lkTipoDocDescricao = "CARTÃO TEF";
    p.lkTipoDocTpDoc = "4";
    p.lkTipoCartao = "2";
    p.ValorComDesc = C("12,25");
    p.QtParcelas = 2;
    p.NSU = "000123";
    p.NrCartao = "4111 1111 1111 1234";
    p.Rede = "REDE";
    p.CredenciadoraCNPJ = "01.425.787/0001-04";
    p.TefCupomCliente = "VIA CLIENTE\r\nAPROVADO";
    p.TefCupomLoja = "VIA LOJA\r\nLINHA 2\nLINHA 3\r";
    p.StsConfir = false;
    p.StsPend = true;
    const std::string linha = ArqAutoSave_Rece01Linha(p);
    EXPECT_EQ(linha, "Rece01|NroItem:=3|PgtoCodigo:=03|PgtoDescricao:=Cartão de Crédito|lkIdOrder:=4"
                     "|lkTipoDocCodigo:=05|lkTipoDocDescricao:=CARTÃO TEF|lkTipoDocTpDoc:=4|lkTipoCartao:=2"
                     "|Valor:=12,5|ValorComDesc:=12,25|ValorCancel:=0|QtParcelas:=2|NSU:=000123"
                     "|NrCartao:=**** **** **** 1234|Rede:=REDE|CredenciadoraCNPJ:=01.425.787/0001-04"
                     "|TefCupomCliente:=VIA CLIENTE\\nAPROVADO|TefCupomLoja:=VIA LOJA\\nLINHA 2\\nLINHA 3\\n"
                     "|StsCancel:=False|StsConfir:=False|StsPend:=True");
    const TArqAutoSaveRece01 lido = ArqAutoSave_Rece01Ler(linha);
    EXPECT_EQ(lido.TefCupomCliente, "VIA CLIENTE\r\nAPROVADO");
    EXPECT_EQ(lido.TefCupomLoja, "VIA LOJA\r\nLINHA 2\r\nLINHA 3\r\n");
    EXPECT_EQ(lido.NrCartao, "**** **** **** 1234");
    p.NrCartao = lido.NrCartao;
    p.TefCupomLoja = lido.TefCupomLoja;
    EXPECT_EQ(ArqAutoSave_Rece01Linha(lido), ArqAutoSave_Rece01Linha(p));

    const struct {
        const char *numero, *gravado;
    } cartoes[] = {
        {"4111111111111111", "************1111"},
        {"1234", "1234"},  // the last four characters, as the TEF manager gives them
        {"************1111", "************1111"},
        {"", ""},
    };
    for (const auto& c : cartoes) {
        SCOPED_TRACE(c.numero);
        p.NrCartao = c.numero;
        EXPECT_EQ(ArqAutoSave_Rece01Ler(ArqAutoSave_Rece01Linha(p)).NrCartao, c.gravado);
    }
}

TEST_F(ArqAutoSave, PagamentoIlegivel)
{
    const std::string boa = ArqAutoSave_Rece01Linha(Pagamento(1, "5"));
    const struct {
        const char* caso;
        std::string antigo, novo;
        bool erro;
    } casos[] = {
        {"número vazio", "NroItem:=1", "NroItem:=", true},
        {"número que não é número", "NroItem:=1", "NroItem:=x", true},
        {"valor que não é número", "|Valor:=5", "|Valor:=cinco", true},
        {"parcelas sem o nome", "|QtParcelas:=0", "", true},
        {"tipo de documento que não é número", "lkTipoDocTpDoc:=1", "lkTipoDocTpDoc:=x", true},
        // null in the payment row: written empty, read back as null
        {"tipo de documento vazio", "lkTipoDocTpDoc:=1", "lkTipoDocTpDoc:=", false},
        {"valor sem o nome", "|ValorComDesc:=5", "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string linha = core::SubstituiTexto(boa, c.antigo, c.novo);
        ASSERT_NE(linha, boa);
        if (c.erro)
            EXPECT_THROW(ArqAutoSave_Rece01Ler(linha), EConvertError);
        else
            EXPECT_NO_THROW(ArqAutoSave_Rece01Ler(linha));
    }
}

TEST_F(ArqAutoSave, PagamentosDaVendaNoArquivo)
{
    // No file of a sale: a payment line alone would come back without its items.
    ASSERT_TRUE(ArqAutoSave_Rece01Adicionar(tFileFrenteDeCaixa, Pagamento(1, "5")));
    EXPECT_FALSE(Existe(tFileFrenteDeCaixa));

    // Cancelled payments leave the file in every profile.
    for (const char* perfil : {"ABC", "WQY"}) {
        SCOPED_TRACE(perfil);
        estado::empresa.vEmpresaIni = perfil;
        Venda({Item("00100000", "Um", 1, "10")});
        for (int n = 1; n <= 3; ++n)
            ASSERT_TRUE(ArqAutoSave_Rece01Adicionar(tFileFrenteDeCaixa, Pagamento(n, "2")));
        auto linhas = Linhas(tFileFrenteDeCaixa);
        ASSERT_EQ(linhas.size(), 6u);
        EXPECT_EQ(linhas[4], ArqAutoSave_Rece01Linha(Pagamento(2, "2")));

        ASSERT_TRUE(ArqAutoSave_Rece01Excluir(tFileFrenteDeCaixa, 2));
        linhas.erase(linhas.begin() + 4);
        EXPECT_EQ(Linhas(tFileFrenteDeCaixa), linhas);
        EXPECT_TRUE(SoDoDono(tFileFrenteDeCaixa));
        // A cancelled row is posted again on every refresh: nothing more to remove.
        EXPECT_TRUE(ArqAutoSave_Rece01Excluir(tFileFrenteDeCaixa, 2));
        EXPECT_TRUE(ArqAutoSave_Rece01Excluir(tFileFrenteDeCaixa, 9));
        EXPECT_EQ(Linhas(tFileFrenteDeCaixa), linhas);

        // A waiting file is never touched.
        vArqAutoSave_FrenteDeCaixaPendente = true;
        EXPECT_TRUE(ArqAutoSave_Rece01Adicionar(tFileFrenteDeCaixa, Pagamento(4, "1")));
        EXPECT_TRUE(ArqAutoSave_Rece01Excluir(tFileFrenteDeCaixa, 1));
        EXPECT_EQ(Linhas(tFileFrenteDeCaixa), linhas);
        vArqAutoSave_FrenteDeCaixaPendente = false;
        ASSERT_TRUE(ArqAutoSave_Limpar(tFileFrenteDeCaixa));
    }
}

TEST_F(ArqAutoSave, RestaurarReabreOsPagamentosNumeradosDeUm)
{
    TArqAutoSaveRece01 dinheiro = Pagamento(2, "10");
    TArqAutoSaveRece01 cartao = Pagamento(5, "15,5");
    cartao.lkTipoDocTpDoc = "4";
    cartao.NSU = "777";
    cartao.NrCartao = "1234";
    cartao.TefCupomLoja = "A\r\nB";
    cartao.StsConfir = false;
    cartao.StsPend = true;
    dinheiro.lkTipoCartao.clear();
    const std::string movi = ArqAutoSave_Movi01Linha(Item("00100000", "Um", 1, "25,5"));
    Gravar(tFileFrenteDeCaixa, "Ini|Data:=03/07/2026|Hora:=09:00:00\r\nPedi01|Pedido:=|Data:=03/07/2026\r\n" + movi +
                                   "\r\n" + ArqAutoSave_Rece01Linha(dinheiro) + "\r\n" +
                                   ArqAutoSave_Rece01Linha(cartao) + "\r\n");
    // Rows left from another sale go.
    reabertos.Append();
    reabertos.FieldByName("NroItem").AsInteger(9);
    reabertos.Post();

    ArqAutoSave_VerificarArquivos();
    std::vector<TArqAutoSaveMovi01> itens;
    int depois = 0;
    ASSERT_TRUE(Restaurar(tFileFrenteDeCaixa, itens, depois));
    EXPECT_EQ(itens.size(), 1u);
    ASSERT_EQ(reabertos.RecordCount(), 2);
    reabertos.First();
    EXPECT_EQ(reabertos.FieldByName("NroItem").AsInteger(), 1);
    EXPECT_EQ(reabertos.FieldByName("Valor").AsCurrency(), C("10"));
    EXPECT_EQ(reabertos.FieldByName("lkTipoDocTpDoc").AsInteger(), 1);
    EXPECT_TRUE(reabertos.FieldByName("lkTipoCartao").IsNull());
    EXPECT_TRUE(reabertos.FieldByName("StsConfir").AsBoolean());
    reabertos.Next();
    EXPECT_EQ(reabertos.FieldByName("NroItem").AsInteger(), 2);
    EXPECT_EQ(reabertos.FieldByName("Valor").AsCurrency(), C("15,5"));
    EXPECT_EQ(reabertos.FieldByName("lkTipoDocTpDoc").AsInteger(), 4);
    EXPECT_EQ(reabertos.FieldByName("NSU").AsString(), "777");
    EXPECT_EQ(reabertos.FieldByName("NrCartao").AsString(), "1234");
    EXPECT_EQ(reabertos.FieldByName("TefCupomLoja").AsString(), "A\r\nB");
    EXPECT_TRUE(reabertos.FieldByName("StsPend").AsBoolean());
    EXPECT_FALSE(reabertos.FieldByName("StsConfir").AsBoolean());

    // The file's payment lines carry the rows' numbers, so that a cancellation finds its line.
    dinheiro.NroItem = 1;
    cartao.NroItem = 2;
    const auto linhas = Linhas(tFileFrenteDeCaixa);
    ASSERT_EQ(linhas.size(), 5u);
    EXPECT_EQ(linhas[2], movi);
    EXPECT_EQ(linhas[3], ArqAutoSave_Rece01Linha(dinheiro));
    EXPECT_EQ(linhas[4], ArqAutoSave_Rece01Linha(cartao));
    EXPECT_TRUE(SoDoDono(tFileFrenteDeCaixa));
    ASSERT_TRUE(ArqAutoSave_Rece01Excluir(tFileFrenteDeCaixa, 2));
    EXPECT_EQ(Linhas(tFileFrenteDeCaixa).size(), 4u);

    // A new sale empties the table; without the quick closing screen the payments stay in the file only.
    ASSERT_TRUE(ArqAutoSave_Limpar(tFileFrenteDeCaixa));
    EXPECT_EQ(reabertos.RecordCount(), 0);
    Venda({Item("00100000", "Um", 1, "25,5")});
    ASSERT_TRUE(ArqAutoSave_Rece01Adicionar(tFileFrenteDeCaixa, Pagamento(1, "25,5")));
    ArqAutoSave_Rece01ReopenDefinir(nullptr);
    vArqAutoSave_FrenteDeCaixaPendente = true;
    itens.clear();
    depois = 0;
    ASSERT_TRUE(Restaurar(tFileFrenteDeCaixa, itens, depois));
    EXPECT_EQ(itens.size(), 1u);
    EXPECT_EQ(Linhas(tFileFrenteDeCaixa).size(), 4u);
}

TEST_F(ArqAutoSave, RestauracaoQueParaNumaLinhaDeixaOArquivoComOQueVoltou)
{
    const std::string ini = "Ini|Data:=03/07/2026|Hora:=09:00:00", pedi = "Pedi01|Pedido:=|Data:=03/07/2026";
    const std::string um = ArqAutoSave_Movi01Linha(Item("00100000", "Um", 1, "1"));
    const std::string dois = ArqAutoSave_Movi01Linha(Item("00200000", "Dois", 1, "2"));
    const std::string tres = ArqAutoSave_Movi01Linha(Item("00300000", "Tres", 1, "3"));
    Gravar(tFileFrenteDeCaixa, ini + "\r\n" + pedi + "\r\n" + um + "\r\n" +
                                   ArqAutoSave_Rece01Linha(Pagamento(4, "1")) + "\r\n" + dois + "\r\n" +
                                   core::SubstituiTexto(ArqAutoSave_Rece01Linha(Pagamento(5, "1")), "|Valor:=1", "|Valor:=um real") + "\r\n" + tres + "\r\n");
    vArqAutoSave_FrenteDeCaixaPendente = true;
    std::vector<TArqAutoSaveMovi01> itens;
    int depois = 0;
    EXPECT_THROW(Restaurar(tFileFrenteDeCaixa, itens, depois), EConvertError);
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[1].Codigo, "00200000");
    EXPECT_EQ(reabertos.RecordCount(), 1);
    EXPECT_EQ(depois, 1);
    // The file holds what the list and the table hold, and the sale is mirrored again from here.
    EXPECT_FALSE(vArqAutoSave_FrenteDeCaixaPendente);
    EXPECT_EQ(Linhas(tFileFrenteDeCaixa),
              (std::vector<std::string>{ini, pedi, um, ArqAutoSave_Rece01Linha(Pagamento(1, "1")), dois}));
    ASSERT_TRUE(ArqAutoSave_Movi01Adicionar(tFileFrenteDeCaixa, Item("00900000", "Outro", 1, "1")));
    EXPECT_EQ(Linhas(tFileFrenteDeCaixa).size(), 6u);
    EXPECT_TRUE(SoDoDono(tFileFrenteDeCaixa));
}

TEST_F(ArqAutoSave, ItemIlegivelParaARestauracaoNaSuaLinha)
{
    const std::string ini = "Ini|Data:=03/07/2026|Hora:=09:00:00", pedi = "Pedi01|Pedido:=|Data:=03/07/2026";
    const std::string um = ArqAutoSave_Movi01Linha(Item("00100000", "Um", 1, "1"));
    const std::string dois = core::SubstituiTexto(ArqAutoSave_Movi01Linha(Item("00200000", "Dois", 1, "2")), "|Qt:=1|", "|Qt:=x1|");
    Gravar(tFileFrenteDeCaixa, ini + "\r\n" + pedi + "\r\n" + um + "\r\n" + dois + "\r\n");
    vArqAutoSave_FrenteDeCaixaPendente = true;
    std::vector<TArqAutoSaveMovi01> itens;
    int depois = 0;
    EXPECT_THROW(Restaurar(tFileFrenteDeCaixa, itens, depois), EConvertError);
    ASSERT_EQ(itens.size(), 1u);
    EXPECT_FALSE(vArqAutoSave_FrenteDeCaixaPendente);
    EXPECT_EQ(Linhas(tFileFrenteDeCaixa), (std::vector<std::string>{ini, pedi, um}));
}

TEST_F(ArqAutoSave, ArquivoSoDoDono)
{
    Venda({Item("00100000", "Um", 1, "1")});
    EXPECT_TRUE(SoDoDono(tFileFrenteDeCaixa));
    // Over a file that others could read, the next write closes it again.
    std::filesystem::permissions(CaminhoReal(Nome(tFileFrenteDeCaixa)), std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    ASSERT_TRUE(ArqAutoSave_Movi01Adicionar(tFileFrenteDeCaixa, Item("00200000", "Dois", 1, "1")));
    EXPECT_TRUE(SoDoDono(tFileFrenteDeCaixa));
    ASSERT_TRUE(ArqAutoSave_Iniciar(tFileFrenteDeCaixa));
    EXPECT_TRUE(SoDoDono(tFileFrenteDeCaixa));
    ASSERT_TRUE(ArqAutoSave_Iniciar(tFilePreVenda));
    EXPECT_TRUE(SoDoDono(tFilePreVenda));
}

TEST_F(ArqAutoSave, ItemDepoisDosPagamentosContaNaSuaPosicao)
{
    // A closing left with a payment taken, and the cashier back on the sales screen adding an item.
    Venda({Item("00100000", "Um", 1, "1"), Item("00200000", "Dois", 2, "2")});
    ASSERT_TRUE(ArqAutoSave_Rece01Adicionar(tFileFrenteDeCaixa, Pagamento(1, "5")));
    ASSERT_TRUE(ArqAutoSave_Movi01Adicionar(tFileFrenteDeCaixa, Item("00300000", "Tres", 3, "3")));
    const auto antes = Linhas(tFileFrenteDeCaixa);
    ASSERT_EQ(antes.size(), 6u);

    // The third item is the line after the payment, which no item operation touches.
    TArqAutoSaveMovi01 tres = Item("00300000", "Tres", 4, "3");
    ASSERT_TRUE(ArqAutoSave_Movi01Alterar(tFileFrenteDeCaixa, 3, tres));
    EXPECT_EQ(Linhas(tFileFrenteDeCaixa)[5], ArqAutoSave_Movi01Linha(tres));
    ASSERT_TRUE(ArqAutoSave_Movi01Reordenar(tFileFrenteDeCaixa, {3, 2, 1}));
    EXPECT_EQ(Linhas(tFileFrenteDeCaixa), (std::vector<std::string>{antes[0], antes[1], ArqAutoSave_Movi01Linha(tres),
                                                                     antes[3], antes[4], antes[2]}));
    ASSERT_TRUE(ArqAutoSave_Movi01Excluir(tFileFrenteDeCaixa, 3, "00100000"));
    EXPECT_EQ(Linhas(tFileFrenteDeCaixa),
              (std::vector<std::string>{antes[0], antes[1], ArqAutoSave_Movi01Linha(tres), antes[3], antes[4]}));
    EXPECT_THROW(ArqAutoSave_Movi01Excluir(tFileFrenteDeCaixa, 3, "00100000"), std::exception);
}

namespace {

// The recovery file beside the database: the save notes its order before the commit.
class ArqAutoSaveGravada : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        estado::empresa.vEmpresaIni = "ABC";
        estado::empresa.vLojaMod_frmEncomendas = false;
        estado::estacao.vCfg_LojaNum = 1;
        estado::loja.vLoja01_CNPJ[1] = "12345678000199";
        vArqAutoSave_FrenteDeCaixaPendente = false;
        ArqAutoSave_TravasLiberar();
    }
    void TearDown() override
    {
        ArqAutoSave_TravasLiberar();
        ComOsMestres::TearDown();
    }
};

} // namespace

// A run stopped after the save's commit: the sale noted in the file and found in PEDI01 (its store and operator)
// is not put back; a number noted by a save that rolled back, or the same number saved by another till's
// operator, brings the sale back.
TEST_F(ArqAutoSaveGravada, VendaJaGravadaNaoVolta)
{
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, OPERADOR) values ('1618400001', '1', '01', '12')");
    const struct {
        const char* caso;
        const char* pedido;
        int operador;
        bool gravada;
    } casos[] = {
        {"gravada antes da queda", "1618400001", 12, true},
        {"gravação desfeita", "1618400002", 12, false},
        {"mesmo número por outro operador", "1618400001", 13, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        vArqAutoSave_FrenteDeCaixaPendente = false;
        ASSERT_TRUE(ArqAutoSave_Iniciar(tFileFrenteDeCaixa));
        ASSERT_TRUE(ArqAutoSave_Pedi01Adicionar(tFileFrenteDeCaixa, "", EncodeDate(2026, 3, 14)));
        ASSERT_TRUE(ArqAutoSave_Movi01Adicionar(tFileFrenteDeCaixa, Item("00012001", "Café", 1, "9,9")));
        ASSERT_TRUE(ArqAutoSave_GravacaoAdicionar(tFileFrenteDeCaixa, c.pedido, "01", c.operador));
        ArqAutoSave_VerificarArquivos();
        ASSERT_TRUE(vArqAutoSave_FrenteDeCaixaPendente);
        std::vector<std::string> itens;
        std::string jaGravada;
        ASSERT_TRUE(RestaurarVendaAutoSave(
            tFileFrenteDeCaixa, [&](const TArqAutoSaveMovi01& i) { itens.push_back(i.Codigo); }, {}, &jaGravada));
        EXPECT_FALSE(vArqAutoSave_FrenteDeCaixaPendente);
        std::string nome;
        ArqAutoSave_NomeArquivo(tFileFrenteDeCaixa, nome);
        if (c.gravada) {
            EXPECT_EQ(jaGravada, c.pedido);
            EXPECT_TRUE(itens.empty());
            EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(CaminhoReal(nome))));
        } else {
            EXPECT_EQ(jaGravada, "");
            EXPECT_EQ(itens, std::vector<std::string>{"00012001"});
        }
        ASSERT_TRUE(ArqAutoSave_Limpar(tFileFrenteDeCaixa));
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}
