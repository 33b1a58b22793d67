#include "CupomEntradaDeTeste.h"
#include "TelaDeVendasDeTeste.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "estado/ConfiguracaoEstacao.h"
#include "estado/EmpresaPerfil.h"
#include "vendas/uArqAutoSave.h"
#include <QCoreApplication>
#include <QProcess>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace vendas;

namespace uFrmVendas_Recuperacao_teste {

Currency M(const char* t) { return Currency::Ler(t); }

class RecuperacaoNaTela : public TelaDeVendasDeTeste {
protected:
    void SetUp() override
    {
        TelaDeVendasDeTeste::SetUp();
        ArqAutoSave_NomeArquivo(tFileFrenteDeCaixa, nome);
        std::filesystem::remove(CaminhoReal(nome));
        ArqAutoSave_Rece01ReopenCriar(reabertos);
        ArqAutoSave_Rece01ReopenDefinir(&reabertos);
        Application->OnException = [this](TObject*, const std::exception& e) { erros.push_back(e.what()); };
    }
    void TearDown() override
    {
        TelaDeVendasDeTeste::TearDown();
        std::filesystem::remove(CaminhoReal(nome));
    }
    static TArqAutoSaveMovi01 Item(const char* codigo, const char* qt, const char* preco)
    {
        TArqAutoSaveMovi01 i;
        i.Codigo = codigo;
        i.Descr = std::string("PRODUTO ") + codigo;
        i.Un = "UN";
        i.Qt = M(qt).ToDouble();
        i.Preco = M(preco);
        i.Prod01_Venda = M(preco);
        return i;
    }
    static TArqAutoSaveRece01 Pagamento(int nro, const char* valor)
    {
        TArqAutoSaveRece01 p;
        p.NroItem = nro;
        p.PgtoCodigo = "01";
        p.lkTipoDocCodigo = "01";
        p.lkTipoDocTpDoc = "1";
        p.Valor = M(valor);
        return p;
    }

    // One step of a sale on the screen, as its entry road and its item dialogs change the list.
    struct Passo {
        const char* nome;
        std::function<void()> fazer;
    };
    void Adicionar(const char* codigo, const char* qt, const char* preco)
    {
        auto e = CupomEntradaDeTeste(codigo, std::string("PRODUTO ") + codigo, "UN", M(qt), M(preco), M(preco));
        e.Refe = "REF" + std::string(codigo);
        ASSERT_TRUE(form->CupomFiscal_AddListView(e));
    }
    // The item dialogs edit a copy of the lines and hand it back.
    void Mudar(const std::function<void(TCupomFiscal&)>& f)
    {
        TCupomFiscal copia = form->Cupom;
        copia.AoMudar = nullptr;
        f(copia);
        copia.Totais_Recalcular(nullptr);
        form->Cupom.Substituir(copia);
    }
    std::vector<Passo> Passos()
    {
        return {
            {"um item", [this] { Adicionar("00003001", "1", "5"); }},
            {"dois itens", [this] { Adicionar("00001001", "2", "10"); }},
            {"cinco itens",
             [this] {
                 Adicionar("00002001", "1", "8");
                 Adicionar("00004001", "1", "2,5");
                 Adicionar("00001001", "1", "10");
             }},
            {"quantidade mudada", [this] { Mudar([](TCupomFiscal& c) { c.Linha(1).Qtdade = M("3"); }); }},
            {"item excluído", [this] { Mudar([](TCupomFiscal& c) { c.Excluir(2); }); }},
            {"lista ordenada",
             [this] { form->CupomFiscalColumnClick(form->CupomFiscal, form->CupomFiscal->Columns()[ccCodigo]); }},
            {"linhas juntadas", [this] { Mudar([](TCupomFiscal& c) { c.Agrupar(); }); }},
        };
    }
    // The list's lines as the file writes an item: every field that a restore must give back.
    std::vector<std::string> LinhasDaLista() const
    {
        std::vector<std::string> r;
        for (const TCupomLinha& l : form->Cupom.Linhas())
            r.push_back(ArqAutoSave_Movi01Linha(CupomLinha_ArqAutoSave(l)));
        return r;
    }

    std::string nome;
    TVirtualTable reabertos;
    std::vector<std::string> erros;
};

TEST_F(RecuperacaoNaTela, VendaVoltaAteALinhaRuimEContinuaNoArquivo)
{
    ASSERT_TRUE(ArqAutoSave_Iniciar(tFileFrenteDeCaixa));
    ASSERT_TRUE(ArqAutoSave_Pedi01Adicionar(tFileFrenteDeCaixa, "", shell::vDataHoje));
    ASSERT_TRUE(ArqAutoSave_Movi01Adicionar(tFileFrenteDeCaixa, Item("00001001", "2", "10")));
    ASSERT_TRUE(ArqAutoSave_Movi01Adicionar(tFileFrenteDeCaixa, Item("00002001", "1", "8")));
    ASSERT_TRUE(ArqAutoSave_Rece01Adicionar(tFileFrenteDeCaixa, Pagamento(3, "20")));
    const std::string ruim = core::SubstituiTexto(ArqAutoSave_Rece01Linha(Pagamento(4, "8")), "NroItem:=4", "NroItem:=");
    ASSERT_TRUE(core::ArquivoTexto_Adicionar(nome, ruim, true));
    ASSERT_TRUE(ArqAutoSave_Movi01Adicionar(tFileFrenteDeCaixa, Item("00003001", "1", "5")));

    // The program stopped in the middle of the sale; the next showing takes it up.
    ArqAutoSave_VerificarArquivos();
    ASSERT_TRUE(vArqAutoSave_FrenteDeCaixaPendente);
    form->Show();
    ASSERT_TRUE(form->Visible());
    ASSERT_EQ(form->Cupom.Count(), 2);
    EXPECT_EQ(form->Cupom.Texto(1, ccCodigo), "00002001");
    EXPECT_EQ(form->Cupom.Totais.TotalDoCupom, M("28"));
    EXPECT_EQ(reabertos.RecordCount(), 1);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_FALSE(vArqAutoSave_FrenteDeCaixaPendente);

    // The file is the list's from here: the restored lines, and each item added after them.
    auto e = CupomEntradaDeTeste("00004001", "PRODUTO 4", "UN", M("1"), M("3"), M("3"));
    ASSERT_TRUE(form->CupomFiscal_AddListView(e));
    const auto linhas = core::ArquivoTexto_LerLinhas(nome);
    ASSERT_EQ(linhas.size(), 6u);
    EXPECT_EQ(linhas[3].rfind("Movi01|Codigo:=00002001|", 0), 0u);
    EXPECT_EQ(linhas[4].rfind("Rece01|NroItem:=1|", 0), 0u);
    EXPECT_EQ(linhas[5].rfind("Movi01|Codigo:=00004001|", 0), 0u);
}

// Whatever changes the list - an item added, a quantity changed, an item deleted, the rows sorted or merged - the
// file holds the list's lines in the list's order, every field as written for an item, and the list view shows
// them. Also where the list shows the reference before the description (profile KZQ): the file keeps the
// description alone, and the screen shown again puts the reference back once.
TEST_F(RecuperacaoNaTela, OArquivoSegueAListaEmCadaMudanca)
{
    for (const char* perfil : {"ABC", "KZQ"}) {
        SCOPED_TRACE(perfil);
        estado::empresa.vEmpresaIni = perfil;
        std::filesystem::remove(CaminhoReal(nome));
        form.reset(NovoForm<TfrmVendas>(nullptr));
        frmVendas = form.get();
        form->Show();
        for (const Passo& p : Passos()) {
            SCOPED_TRACE(p.nome);
            p.fazer();
            std::vector<std::string> arquivo;
            for (const std::string& l : core::ArquivoTexto_LerLinhas(nome))
                if (l.rfind("Movi01|", 0) == 0)
                    arquivo.push_back(l);
            EXPECT_EQ(arquivo, LinhasDaLista());
            ASSERT_EQ(form->CupomFiscal->ItemsCount(), form->Cupom.Count());
            for (int i = 0; i < form->Cupom.Count(); ++i)
                EXPECT_EQ(form->CupomFiscal->Texto(i, ccDescricao), form->Cupom.Texto(i, ccDescricao));
        }
        const std::vector<std::string> antes = LinhasDaLista();
        form->Hide();
        form.reset(NovoForm<TfrmVendas>(nullptr));
        frmVendas = form.get();
        ArqAutoSave_VerificarArquivos();
        form->Show();
        EXPECT_EQ(LinhasDaLista(), antes);
        ASSERT_FALSE(form->Cupom.Vazio());
        EXPECT_EQ(form->Cupom.Linha(0).Descricao,
                  std::string(perfil) == "KZQ" ? "REF00001001-PRODUTO 00001001" : "PRODUTO 00001001");
        EXPECT_TRUE(erros.empty());
    }
}

// The child side of the next test: the sale's steps up to the one named in MERVAN_TESTE_FILHO_RECUPERACAO, what
// the list then holds printed, and the process waits for its end.
TEST_F(RecuperacaoNaTela, ProgramaQueMorreNoPasso)
{
    const char* ate = std::getenv("MERVAN_TESTE_FILHO_RECUPERACAO");
    if (!ate)
        GTEST_SKIP() << "only as the child of ProgramaMortoVoltaComAVendaComoEstava";
    // A station without a fiscal printer, as the demo's: its program marks its instance at start.
    estado::estacao.vCfg_POSSUI_IF = "N";
    shell::vArqInstancias = "C:\\Mervan\\Log\\CaldrivoInstancias.per";
    const std::filesystem::path marcador = CaminhoReal(shell::vArqInstancias);
    std::filesystem::create_directories(marcador.parent_path());
    std::ofstream{marcador};
    form->Show();
    for (const Passo& p : Passos()) {
        p.fazer();
        if (std::string(p.nome) == ate)
            break;
    }
    std::string saida;
    for (const std::string& l : LinhasDaLista())
        saida += "linha=" + l + "\n";
    saida += "total=" + core::CurrParaTexto(form->Cupom.Totais.TotalDoCupom) + "\narquivo=" + CaminhoReal(nome) +
             "\npasta=" + Temporaria() + "\npronto\n";
    std::fputs(saida.c_str(), stdout);
    std::fflush(stdout);
    for (;;)
        pause();
}

// The screen's process killed (SIGKILL) at each step of a sale - after one, two and five items, right after a
// quantity change, a deletion, a sort and a merge - and the sales screen shown again over the file it left: the
// sale comes back with the same lines (items, descriptions, quantities, prices and every other field) and total.
TEST_F(RecuperacaoNaTela, ProgramaMortoVoltaComAVendaComoEstava)
{
    for (const Passo& p : Passos()) {
        SCOPED_TRACE(p.nome);
        QProcess filho;
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert("MERVAN_TESTE_FILHO_RECUPERACAO", QString::fromUtf8(p.nome));
        filho.setProcessEnvironment(amb);
        filho.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=RecuperacaoNaTela.ProgramaQueMorreNoPasso", "--gtest_brief=1"});
        ASSERT_TRUE(filho.waitForStarted());
        std::string saida;
        while (saida.find("\npronto\n") == std::string::npos && filho.state() == QProcess::Running)
            if (filho.waitForReadyRead(120000))
                saida += filho.readAllStandardOutput().toStdString();
            else
                break;
        ASSERT_NE(saida.find("\npronto\n"), std::string::npos) << saida << filho.readAllStandardError().toStdString();
        kill(pid_t(filho.processId()), SIGKILL);
        ASSERT_TRUE(filho.waitForFinished(60000));
        EXPECT_EQ(filho.exitStatus(), QProcess::CrashExit);

        std::vector<std::string> esperadas;
        std::string total, arquivo, pasta;
        std::istringstream linhas(saida);
        for (std::string l; std::getline(linhas, l);) {
            if (l.rfind("linha=", 0) == 0)
                esperadas.push_back(l.substr(6));
            else if (l.rfind("total=", 0) == 0)
                total = l.substr(6);
            else if (l.rfind("arquivo=", 0) == 0)
                arquivo = l.substr(8);
            else if (l.rfind("pasta=", 0) == 0)
                pasta = l.substr(6);
        }
        // The file as the dead process left it, at this station's place; its own work folder goes.
        ASSERT_TRUE(std::filesystem::exists(arquivo)) << "the dead screen left no file";
        std::filesystem::copy_file(arquivo, CaminhoReal(nome), std::filesystem::copy_options::overwrite_existing);
        ASSERT_FALSE(pasta.empty());
        ASSERT_EQ(arquivo.rfind(pasta + "/", 0), 0u);
        std::filesystem::remove_all(pasta);

        form.reset(NovoForm<TfrmVendas>(nullptr));
        frmVendas = form.get();
        ArqAutoSave_VerificarArquivos();
        ASSERT_TRUE(vArqAutoSave_FrenteDeCaixaPendente);
        form->Show();
        EXPECT_EQ(LinhasDaLista(), esperadas);
        EXPECT_EQ(core::CurrParaTexto(form->Cupom.Totais.TotalDoCupom), total);
        EXPECT_TRUE(erros.empty());
        TelaDeVendas_FecharNoFim(*form);
    }
}

} // namespace uFrmVendas_Recuperacao_teste
