#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/StdCtrls.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include <QCoreApplication>
#include <chrono>
#include <filesystem>
#include <future>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace core;

namespace {

class Mensagens : public testing::Test {
protected:
    void SetUp() override { Entrada_Bloquear(false); }
    void TearDown() override
    {
        Entrada_Bloquear(false);
        Mensagens_DestinoLog(nullptr);
    }
    ModalTeste::Escopo escopo;
};

// An owner form shown beside the boxes.
std::unique_ptr<TForm> Dono()
{
    auto f = std::make_unique<TForm>(nullptr);
    f->Name("frmDono");
    f->Show();
    return f;
}

} // namespace

TEST_F(Mensagens, BloqueioDeEntradaEmVoltaDeCadaCaixa)
{
    // Block found on: lifted while the box is up; what comes back depends on the kind of box and the answer.
    const struct {
        const char* nome;
        bool bloqueadaAntes, bloqueadaDurante, bloqueadaDepois;
        std::function<void(GravadorMensagens&)> chamar;
    } casos[] = {
        {"informação", true, false, true, [](GravadorMensagens&) { Msg_Informacao("i", cCaixaMedia); }},
        {"advertência", true, false, true, [](GravadorMensagens&) { Msg_Advertencia("a", cCaixaMedia); }},
        {"erro", true, false, false, [](GravadorMensagens&) { Msg_Erro("e", cCaixaMedia); }},
        {"erro do form", true, false, false, [](GravadorMensagens&) { Msg_ErroForm(nullptr, "e", cCaixaMedia); }},
        {"confirmação Sim", true, false, true, [](GravadorMensagens& g) {
             g.Responder(tmbSim);
             EXPECT_TRUE(Msg_Confirmacao(nullptr, "c", cCaixaMedia));
         }},
        {"confirmação Não", true, false, false, [](GravadorMensagens& g) {
             g.Responder(tmbNao);
             EXPECT_FALSE(Msg_ConfirmacaoExclusao(nullptr, "c", cCaixaMedia));
         }},
        {"confirmação Não, bloqueio desligado", false, false, false, [](GravadorMensagens& g) {
             g.Responder(tmbNao);
             EXPECT_FALSE(Msg_ConfirmacaoJanela(Application, "c", cCaixaMedia));
         }},
        {"personalizada", true, true, true, [](GravadorMensagens& g) {
             g.Responder(tmbCancel);
             EXPECT_EQ(Msg_PersonalizadaJanela(Application, cmtWarning, "p", tmbOk, {tmbOk, tmbCancel}, {}, cCaixaMedia),
                       tmbCancel);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Entrada_Bloquear(c.bloqueadaAntes);
        GravadorMensagens g;
        c.chamar(g);
        ASSERT_EQ(g.Caixas().size(), 1u);
        EXPECT_EQ(g.Ultima().bloqueada, c.bloqueadaDurante);
        EXPECT_EQ(vEntradaBloqueada, c.bloqueadaDepois);
        EXPECT_EQ(Application->EntradaBloqueada(), c.bloqueadaDepois);
    }
}

TEST_F(Mensagens, ConfirmacaoDoSistemaNaoTocaNoBloqueio)
{
    const struct { bool padraoNao; int resposta; bool sim; } casos[] = {
        {false, IDYES, true},
        {true, IDNO, false},
    };
    for (const auto& c : casos) {
        Entrada_Bloquear(true);
        GravadorMensagens g;
        g.ResponderSistema(c.resposta);
        EXPECT_EQ(Msg_ConfirmacaoSistema("Reimprimir o cupom?", c.padraoNao), c.sim);
        ASSERT_EQ(g.CaixasSistema().size(), 1u);
        const auto& s = g.CaixasSistema()[0];
        EXPECT_EQ(s.texto, "Reimprimir o cupom?");
        EXPECT_EQ(s.titulo, "Confirmação");
        EXPECT_EQ(s.flags, MB_YESNO | MB_ICONQUESTION | (c.padraoNao ? MB_DEFBUTTON2 : 0));
        EXPECT_TRUE(s.bloqueada);
        EXPECT_TRUE(vEntradaBloqueada);
    }
}

TEST_F(Mensagens, BloquearSoChamaOSistemaQuandoMuda)
{
    Entrada_Bloquear(true);
    EXPECT_TRUE(Application->EntradaBloqueada());
    // The flag already says on: the station is not asked again, even when it was lifted behind our back.
    Application->BloquearEntrada(false);
    Entrada_Bloquear(true);
    EXPECT_FALSE(Application->EntradaBloqueada());
    EXPECT_TRUE(vEntradaBloqueada);

    Entrada_Bloquear(false);
    Entrada_BloquearVazio(true);
    EXPECT_FALSE(vEntradaBloqueada);
    EXPECT_FALSE(Application->EntradaBloqueada());
}

TEST_F(Mensagens, DonoDesabilitadoDuranteACaixa)
{
    const struct {
        const char* nome;
        bool habilitadoAntes, habilitadoDepois;
        std::function<void(TForm*, GravadorMensagens&)> chamar;
    } casos[] = {
        {"confirmação, dono habilitado", true, true, [](TForm* f, GravadorMensagens& g) {
             g.Responder(tmbSim);
             Msg_Confirmacao(f, "c", cCaixaMedia);
         }},
        {"confirmação, dono desabilitado fica", false, false, [](TForm* f, GravadorMensagens& g) {
             g.Responder(tmbNao);
             Msg_Confirmacao(f, "c", cCaixaMedia);
         }},
        {"personalizada, dono desabilitado fica", false, false, [](TForm* f, GravadorMensagens& g) {
             g.Responder(tmbOk);
             Msg_Personalizada(f, cmtInformation, "p", tmbOk, {tmbOk}, {}, cCaixaMedia);
         }},
        {"informação do form habilita sempre", false, true,
         [](TForm* f, GravadorMensagens&) { Msg_InformacaoForm(f, "i", cCaixaMedia); }},
        {"advertência do form habilita sempre", false, true,
         [](TForm* f, GravadorMensagens&) { Msg_AdvertenciaForm(f, "a", cCaixaMedia); }},
        {"advertência com estado, desabilitado fica", false, false,
         [](TForm* f, GravadorMensagens&) { Msg_AdvertenciaFormEstado(f, "a", cCaixaMedia); }},
        {"advertência com estado, habilitado volta", true, true,
         [](TForm* f, GravadorMensagens&) { Msg_AdvertenciaFormEstado(f, "a", cCaixaMedia); }},
        {"erro do form", true, true, [](TForm* f, GravadorMensagens&) { Msg_ErroForm(f, "e", cCaixaMedia); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto dono = Dono();
        // The keyboard in the owner's second field; the first one takes it when nobody gives it back.
        new TEdit(dono.get());
        auto* campo = new TEdit(dono.get());
        campo->SetFocus();
        dono->Enabled(c.habilitadoAntes);
        GravadorMensagens g;
        bool habilitadoDurante = true;
        g.AoExibir([&](const GravadorMensagens::Caixa&) { habilitadoDurante = dono->Enabled(); });
        c.chamar(dono.get(), g);
        ASSERT_EQ(g.Caixas().size(), 1u);
        EXPECT_FALSE(habilitadoDurante);
        EXPECT_EQ(dono->Enabled(), c.habilitadoDepois);
        if (c.habilitadoDepois) {
            EXPECT_TRUE(campo->Focused());
        }
    }
}

TEST_F(Mensagens, FalhaDaCaixaDevolveODonoEOBloqueio)
{
    auto dono = Dono();
    Entrada_Bloquear(true);
    const TGanchoMensagens anterior = GanchoMensagens();
    GanchoMensagens().Dialogo = [](TfrmMensagens&) { throw Exception("falha ao exibir"); };
    EXPECT_THROW(Msg_InformacaoForm(dono.get(), "i", cCaixaMedia), Exception);
    GanchoMensagens() = anterior;
    EXPECT_TRUE(dono->Enabled());
    EXPECT_TRUE(vEntradaBloqueada);  // information boxes put the block back, also after a failure
}

TEST_F(Mensagens, InformacaoEFocar)
{
    auto dono = Dono();
    auto* primeiro = new TEdit(dono.get());  // holds the focus before each call
    const struct { const char* nome; std::function<TControl*(TForm*)> criar; bool foca; } casos[] = {
        {"edtNome", [](TForm* f) -> TControl* { return new TEdit(f); }, true},
        {"edtValor", [](TForm* f) -> TControl* { return new TCurrencyEdit(f); }, true},
        {"edtData", [](TForm* f) -> TControl* { return new TDateEdit(f); }, true},
        {"cbxLoja", [](TForm* f) -> TControl* { return new TComboBox(f); }, true},
        {"chkAtivo", [](TForm* f) -> TControl* { return new TCheckBox(f); }, true},
        {"btnGravar", [](TForm* f) -> TControl* { return new TButton(f); }, false},
        {"edtCodigo", [](TForm* f) -> TControl* { return new TDBEdit(f); }, false},  // data-aware: not on the list
        {"pnlTopo", [](TForm* f) -> TControl* { return new TPanel(f); }, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TControl* ctl = c.criar(dono.get());
        ctl->Name(c.nome);
        primeiro->SetFocus();
        GravadorMensagens g;
        Msg_InformacaoEFocar(ctl, "Informe o campo.", cCaixaEstreita);
        if (c.foca) {
            EXPECT_EQ(g.Textos(), std::vector<std::string>{"Informe o campo."});
            EXPECT_EQ(dono->ActiveControl(), ctl);
        } else {
            ASSERT_EQ(g.Caixas().size(), 2u);
            EXPECT_EQ(g.Caixas()[1].texto, "\"O " + std::string(c.nome) + "\" não foi focalizado!");
            EXPECT_EQ(g.Caixas()[1].tipo, cmtInformation);
            EXPECT_EQ(g.Caixas()[1].largura, 500);
            EXPECT_EQ(g.Caixas()[1].altura, 220);
            EXPECT_EQ(dono->ActiveControl(), primeiro);
        }
        delete ctl;
    }
}

TEST_F(Mensagens, EmConstrucao)
{
    GravadorMensagens g;
    Msg_EmConstrucao();
    EXPECT_EQ(g.Ultima().texto, "Este módulo está em fase de construção !");
    EXPECT_EQ(g.Ultima().largura, 500);
    EXPECT_EQ(g.Ultima().altura, 220);
}

TEST_F(Mensagens, SalvarArquivoComecaNaPastaDoNomeProposto)
{
    const std::string atual = CaminhoWindows(std::filesystem::current_path().string());
    const struct { const char* arquivo; std::string pasta; const char* proposto; } casos[] = {
        {"C:\\Mervan\\Relatorios\\vendas.csv", "C:\\Mervan\\Relatorios", "vendas.csv"},
        {"vendas.csv", atual, "vendas.csv"},  // no folder part: the current folder
        {"", atual, ""},
        {"C:\\vendas.csv", "C:\\", "vendas.csv"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        GravadorMensagens g;
        g.EscolherArquivo("C:\\Mervan\\Relatorios\\junho.csv");
        std::string arquivo = c.arquivo;
        EXPECT_TRUE(Dlg_SalvarArquivo(nullptr, arquivo, "  Planilhas|*.csv|Todos|*.*  "));
        EXPECT_EQ(arquivo, "C:\\Mervan\\Relatorios\\junho.csv");
        ASSERT_EQ(g.Arquivos().size(), 1u);
        const auto& a = g.Arquivos()[0];
        EXPECT_TRUE(a.salvar);
        EXPECT_EQ(a.pasta, c.pasta);
        EXPECT_EQ(a.arquivo, c.proposto);
        EXPECT_EQ(a.filtro, "Planilhas|*.csv|Todos|*.*");
        EXPECT_EQ(a.indiceFiltro, 1);
    }
}

TEST_F(Mensagens, DialogosDeArquivoEOBloqueio)
{
    const struct { bool salvar; bool escolhe; } casos[] = {{false, true}, {false, false}, {true, true}, {true, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.salvar ? "salvar" : "abrir") + (c.escolhe ? " escolhido" : " cancelado"));
        Entrada_Bloquear(true);
        GravadorMensagens g;
        if (c.escolhe)
            g.EscolherArquivo("C:\\Mervan\\Importar\\notas.xml");
        else
            g.CancelarArquivo();
        std::string arquivo = "antes.xml";
        const bool ok = c.salvar ? Dlg_SalvarArquivo(nullptr, arquivo, "XML|*.xml")
                                 : Dlg_AbrirArquivo(nullptr, arquivo, "XML|*.xml");
        EXPECT_EQ(ok, c.escolhe);
        EXPECT_EQ(arquivo, c.escolhe ? "C:\\Mervan\\Importar\\notas.xml" : "antes.xml");
        ASSERT_EQ(g.Arquivos().size(), 1u);
        EXPECT_FALSE(g.Arquivos()[0].bloqueada);
        EXPECT_EQ((g.Arquivos()[0].opcoes & ofFileMustExist) != 0, !c.salvar);
        EXPECT_EQ(vEntradaBloqueada, c.escolhe);  // back only after a file was chosen
    }
}

TEST_F(Mensagens, DestinoLogSemCaixas)
{
    std::vector<std::pair<std::string, std::string>> log;
    Mensagens_DestinoLog([&](const std::string& tipo, const std::string& texto) { log.emplace_back(tipo, texto); });
    GravadorMensagens g;  // nothing may reach it
    Msg_Erro("Falha ao enviar o lote.", cCaixaPadrao);
    EXPECT_FALSE(Msg_Confirmacao(nullptr, "Reenviar?", cCaixaMedia));
    EXPECT_EQ(Msg_Personalizada(nullptr, cmtWarning, "Escolha", tmbOk, {tmbOk, tmbCancel}, {}, cCaixaMedia),
              tmbNaoDefinido);
    std::string arquivo;
    EXPECT_FALSE(Dlg_AbrirArquivo(nullptr, arquivo, ""));
    EXPECT_TRUE(g.Caixas().empty());
    EXPECT_TRUE(g.Arquivos().empty());
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], std::make_pair(std::string("Erro"), std::string("Falha ao enviar o lote.")));
    EXPECT_EQ(log[1], std::make_pair(std::string("Confirmação"), std::string("Reenviar?")));
    EXPECT_EQ(log[2], std::make_pair(std::string("Advertência"), std::string("Escolha")));
    // The question after a printout is logged and ends its loop: nobody is there to answer.
    EXPECT_TRUE(Msg_ConfirmacaoImpresso(nullptr, "Foi impresso comprovante?", cCaixaMedia));
    EXPECT_EQ(log.back(), std::make_pair(std::string("Confirmação"), std::string("Foi impresso comprovante?")));
    Mensagens_DestinoLog(nullptr);
    EXPECT_FALSE(Mensagens_NoLog());
    Msg_Informacao("de volta ao diálogo", cCaixaMedia);
    EXPECT_EQ(g.Caixas().size(), 1u);
    g.Responder(tmbNao);
    EXPECT_FALSE(Msg_ConfirmacaoImpresso(nullptr, "Foi impresso comprovante?", cCaixaMedia));
}

// The recorder's own promises, which every other test relies on.
TEST_F(Mensagens, GravadorRegistraEResponde)
{
    GravadorMensagens g;
    g.Responder(tmbNao);
    EXPECT_FALSE(Msg_ConfirmacaoBase(Application, "Excluir o item?", true, false, {300, 100}));
    const auto& c = g.Ultima();
    EXPECT_EQ(c.tipo, cmtDeleteConfirmation);
    EXPECT_EQ(c.texto, "Excluir o item?");
    EXPECT_EQ(c.largura, 300);
    EXPECT_EQ(c.altura, 170);  // as shown, minimum applied
    EXPECT_EQ(c.botoes, (std::vector<std::string>{"&Sim", "&Não"}));
    EXPECT_EQ(c.padrao, tmbNao);
    EXPECT_EQ(c.resposta, tmbNao);

    g.Responder(tmbNaoDefinido);  // closed without a button
    EXPECT_EQ(Msg_PersonalizadaJanela(Application, cmtWarning, "x", tmbOk, {tmbOk, tmbAbort}, {}, cCaixaMedia),
              tmbCancel);
}

namespace {

void ConfirmacaoSemRoteiro()
{
    GravadorMensagens g;
    EXPECT_THROW(Msg_Confirmacao(nullptr, "Confirma a venda?", cCaixaMedia), EModalTeste);
}

void BotaoQueACaixaNaoMostra()
{
    GravadorMensagens g;
    g.Responder(tmbSim);
    EXPECT_THROW(Msg_Informacao("Gravado.", cCaixaMedia), EModalTeste);
}

void RespostaQueSobra()
{
    GravadorMensagens g;
    g.Responder(tmbOk);
}

void ArquivoSemRoteiro()
{
    GravadorMensagens g;
    std::string arquivo;
    EXPECT_THROW(Dlg_AbrirArquivo(nullptr, arquivo, ""), EModalTeste);
}

} // namespace

TEST_F(Mensagens, GravadorFalhaAltoSemRoteiro)
{
    EXPECT_NONFATAL_FAILURE(ConfirmacaoSemRoteiro(), "Mensagem sem resposta no roteiro do teste: \"Confirma a venda?\"");
    EXPECT_NONFATAL_FAILURE(BotaoQueACaixaNaoMostra(), "A mensagem não mostra o botão tmbSim");
    EXPECT_NONFATAL_FAILURE(RespostaQueSobra(), "Resposta do roteiro não usada: tmbOk");
    EXPECT_NONFATAL_FAILURE(ArquivoSemRoteiro(), "arquivo sem escolha no roteiro");
}

TEST_F(Mensagens, GravadoresAninhados)
{
    GravadorMensagens externo;
    {
        GravadorMensagens interno;
        Msg_Informacao("dentro", cCaixaMedia);
        EXPECT_EQ(interno.Textos(), std::vector<std::string>{"dentro"});
    }
    Msg_Informacao("fora", cCaixaMedia);
    EXPECT_EQ(externo.Textos(), std::vector<std::string>{"fora"});
}

// A background thread's box is shown by this thread, its error comes back to the caller, and a request the
// program drops unrun (as it does while closing) frees the caller instead of leaving it waiting.
TEST_F(Mensagens, PedidoDeOutraThreadNaInterface)
{
    GravadorMensagens g;
    const std::thread::id interface = std::this_thread::get_id();
    std::thread::id mostrouEm;
    g.AoExibir([&](const GravadorMensagens::Caixa&) { mostrouEm = std::this_thread::get_id(); });
    const auto esperar = [](std::future<std::string>& f) {
        while (f.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return f.get();
    };
    auto caixa = std::async(std::launch::async, [] {
        EXPECT_TRUE(Interface_ForaDaThread());
        Msg_Informacao("do segundo plano", cCaixaMedia);
        try {
            Interface_Executar([] { throw Exception("falhou na interface"); });
        } catch (const Exception& e) {
            return std::string(e.what());
        }
        return std::string();
    });
    EXPECT_EQ(esperar(caixa), "falhou na interface");
    EXPECT_EQ(g.Textos(), std::vector<std::string>{"do segundo plano"});
    EXPECT_EQ(mostrouEm, interface);
    EXPECT_FALSE(Interface_ForaDaThread());

    bool executou = false;
    auto descartado = std::async(std::launch::async, [&] {
        Interface_Executar([&] { executou = true; });
        return std::string("voltou");
    });
    // This thread serves no event: it drops the request as the closing program does.
    while (descartado.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
        std::this_thread::yield();
    }
    EXPECT_EQ(descartado.get(), "voltou");
    EXPECT_FALSE(executou);
}
