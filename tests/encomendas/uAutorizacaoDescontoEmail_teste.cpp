// The discount-authorisation e-mail: its page, and its send to a fake SMTP server on 127.0.0.1 with the company's
// mail settings of the demo database, from the closing screen's entry point.
#include "encomendas/uAutorizacaoDescontoEmail.h"
#include "apoio/GravadorMensagens.h"
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/web/ServidorSmtpFalso.h"
#include "shell/MestreDeTeste.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>
#include <memory>

using namespace encomendas;

namespace uAutorizacaoDescontoEmail_teste {

// Builds small orders in memory, renders them as the authorisation page and sends that page by
// mail to a local fake server. The page tests compare the HTML directly, once as a whole and once
// by the fragments that depend on discount, margin and escaping. The sending tests use a fixture
// that keeps three things in step: the account known to the server, the mail account stored in the
// database and the global list of recipients. Some sends call the mail function itself, others
// start from a closing form made by Fechamento, and both are judged by what the server received
// and which message boxes appeared.
vendas::TCupomLinha Item(const std::string& pDescricao, int pQtdade, Currency pPreco, Currency pVenda,
                         Currency pCusto)
{
    vendas::TCupomLinha l;
    l.Descricao = pDescricao;
    l.Qtdade = Currency(pQtdade);
    // Preco is what the order charges and Venda the normal price. A row where they differ, such as
    // 8,00 against 10,00, is printed in red, and one where they agree in black.
    l.Preco = pPreco;
    l.Venda = pVenda;
    // Cost of one unit; the page shows it multiplied by the quantity.
    l.Custo = pCusto;
    return l;
}

TAutorizacaoDescontoPedido Pedido(Currency pDesconto, std::vector<vendas::TCupomLinha> pItens)
{
    TAutorizacaoDescontoPedido p;
    p.Pedido = "01A0000042";
    p.Vendedor = "ANA";
    p.Cliente = "BRUNO";
    p.Data = EncodeDate(2026, 3, 14);
    p.Desconto = pDesconto;
    // The list is taken by value and moved in, so callers can pass a braced list without a further
    // copy.
    p.Itens = std::move(pItens);
    return p;
}

// An item of two listed at 8,00 whose normal price is 10,00 and cost 5,00.
const vendas::TCupomLinha kForaDoPreco = Item("AULA PRÁTICA", 2, Currency(8), Currency(10), Currency(5));

// The complete expected page, compared character by character, so line ends and even the blank
// after the closing body tag count. For the sample item the value is 2 x 8,00 = 16,00, the cost 2
// x 5,00 = 10,00 and the profit (16 - 10) / 16 = 37,50 %. The description loses its accent on the
// page.
const std::string kPagina =
    "<html>\r\n  <header>\r\n\r\n    <meta http-equiv=\"content-type\" content=\"text/html; charset=ISO-8859-1\">\r\n"
    "  </header>\r\n\r\n\r\n  <body>\r\n  <h2>Pedido 01A0000042</h2>\r\n"
    "<table>\r\n  <tbody>\r\n"
    "  <tr>\r\n    <td>Vendedor(a):</td>\r\n    <td>ANA</td>\r\n  </tr>\r\n"
    "  <tr>\r\n    <td>Data do Pedido:</td>\r\n    <td>14/03/2026</td>\r\n  </tr>\r\n"
    "  <tr>\r\n    <td>Nome do Cliente:</td>\r\n    <td>BRUNO</td>\r\n  </tr>\r\n"
    "  </tbody>\r\n</table>\r\n"
    "<table style=\"width:100%\" border=1px cellspacing=\"0\">\r\n  <thead>\r\n"
    "  <tr bgcolor=\"Azure\">\r\n"
    "    <th align=right><font color=\"#000000\">Qtd.</font></th>\r\n"
    "    <th><font color=\"#000000\">Produto</font></th>\r\n"
    "    <th align=right><font color=\"#000000\">Lucro</font></th>\r\n"
    "    <th align=right><font color=\"#000000\">Custo</font></th>\r\n"
    "    <th align=right><font color=\"#000000\">Valor</font></th>\r\n"
    "  </tr>\r\n"
    "  </thead>\r\n  <tbody>\r\n"
    "  <tr bgcolor=\"white\">\r\n"
    "    <td align=right><font color=\"#FF0000\">2</font></td>\r\n"
    "    <td><font color=\"#FF0000\">AULA PRATICA</font></td>\r\n"
    "    <td align=right><font color=\"#FF0000\">37,50 %</font></td>\r\n"
    "    <td align=right><font color=\"#FF0000\">10,00</font></td>\r\n"
    "    <td align=right><font color=\"#FF0000\">16,00</font></td>\r\n"
    "  </tr>\r\n"
    "  </tbody>\r\n  <tfoot>\r\n"
    "  <tr>\r\n    <td style=\"border-bottom:0px\" colspan=4>Total do(s) produto(s)</td>\r\n"
    "    <td style=\"border-bottom:0px\" align=right>16,00</td>\r\n  </tr>\r\n"
    "  </tfoot>\r\n</table>\r\n"
    "  </body> \r\n  <footer>\r\n  </footer>\r\n</html>\r\n";

TEST(AutorizacaoDescontoPagina, ItemForaDoPrecoSemDescontoSoOTotal)
{
    // With a discount of zero the foot holds the products' total alone, without the discount and
    // net total rows.
    EXPECT_EQ(AutorizacaoDesconto_Pagina(Pedido(Currency(), {kForaDoPreco})), kPagina);
}

TEST(AutorizacaoDescontoPagina, DescontoMargensETextosHostis)
{
    // The three items give one margin case each: (10 - 4) / 10 = 60 %, a gift with value zero
    // where a division is impossible and 0 % is shown, and (1 - 3) / 1 = -200 %.
    TAutorizacaoDescontoPedido p =
        Pedido(Currency::Ler("3,50"), {Item("CAFÉ 500G", 1, Currency(10), Currency(10), Currency(4)),
                                       Item("BRINDE", 1, Currency(), Currency(), Currency(2)),
                                       Item("<b>& \"TAXA\"", 1, Currency(1), Currency(1), Currency(3))});
    p.Vendedor = "<script>x</script>";
    p.Cliente = "JOÃO & FILHOS <LTDA>";
    const std::string h = AutorizacaoDesconto_Pagina(p);
    // At the normal price: black; margins of a zero value and of a loss.
    EXPECT_NE(h.find("<td align=right><font color=\"#000000\">60,00 %</font></td>"), std::string::npos) << h;
    EXPECT_NE(h.find("<td align=right><font color=\"#000000\">0,00 %</font></td>"), std::string::npos) << h;
    EXPECT_NE(h.find("<td align=right><font color=\"#000000\">-200,00 %</font></td>"), std::string::npos) << h;
    // 10 + 0 + 1 = 11,00 before the discount.
    EXPECT_NE(h.find("<td style=\"border-bottom:0px\" align=right>11,00</td>"), std::string::npos);
    // A discount other than zero adds two rows, the discount itself and the net total, 11,00 -
    // 3,50 = 7,50. The fragment runs up to the end of the foot, so it also proves their order and
    // that nothing follows them.
    EXPECT_NE(h.find("  <tr>\r\n    <td style=\"border-top:0px;border-bottom:0px\" colspan=4>Desconto</td>\r\n"
                     "    <td style=\"border-top:0px;border-bottom:0px\" align=right>3,50</td>\r\n  </tr>\r\n"
                     "  <tr>\r\n    <td style=\"border-top:0px\" colspan=4>Total liquido</td>\r\n"
                     "    <td style=\"border-top:0px\" align=right>7,50</td>\r\n  </tr>\r\n  </tfoot>"),
              std::string::npos)
        << h;
    // Texts of the order stay text: no markup of theirs reaches the page.
    EXPECT_EQ(h.find("<script>"), std::string::npos);
    EXPECT_EQ(h.find("<b>"), std::string::npos);
    EXPECT_EQ(h.find("<LTDA>"), std::string::npos);
    // The escaped form must appear as well, since the absence checks above would also pass if the
    // text had simply been dropped.
    EXPECT_NE(h.find("<td>&lt;script&gt;x&lt;/script&gt;</td>"), std::string::npos) << h;
    // Accents are removed and the ampersand is escaped exactly once. Escaping it after the angle
    // brackets would turn their "&lt;" into "&amp;lt;".
    EXPECT_NE(h.find("<td>JOAO &amp; FILHOS &lt;LTDA&gt;</td>"), std::string::npos) << h;
    EXPECT_NE(h.find("&lt;b&gt;&amp; &quot;TAXA&quot;</font>"), std::string::npos) << h;
    EXPECT_NE(h.find(">CAFE 500G</font>"), std::string::npos) << h;
}

// The demo company's mail account pointed at the fake server.
class AutorizacaoDescontoEnvio : public ComOsMestresDaDemo {
protected:
    void SetUp() override
    {
        // The base set-up comes first because Senha writes through the demo database it prepares.
        ComOsMestresDaDemo::SetUp();
        servidor.Conta(kUsuario, kSenha);
        Senha(kSenha);
        // Blanks around the addresses are deliberate: the recipients are expected to arrive
        // without them.
        shell::vPar_Venda_PedidoConfirmacaoEmail = " gerente@loja.com.br; dono@loja.com.br ";
    }
    void TearDown() override
    {
        // The recipient list is a global, so it is emptied here to keep it from reaching the tests
        // that run afterwards.
        shell::vPar_Venda_PedidoConfirmacaoEmail.clear();
        ComOsMestresDaDemo::TearDown();
    }
    void Senha(const std::string& pSenha)
    {
        // Changes the password on the client side only; the server keeps the one registered in
        // SetUp, so passing another one here makes the login fail. Matching on ID lets the
        // function run twice in a test, replacing the row. The port is asked of the running
        // server.
        mestre->Escrever("update or insert into CAD_EMAIL (ID, SMTP, PORTA, USUARIO, SENHA, SSL) values (7, "
                         "'127.0.0.1', " + std::to_string(servidor.Porta()) + ", '" + kUsuario + "', '" + pSenha +
                         "', 'N') matching (ID)");
        // Makes account 7 the one the company sends with. The parameters are opened again
        // afterwards so that the data module works with this value and not with one read earlier.
        mestre->Escrever("update PARAM01 set NFE_EMAIL = 7");
        shell::DMMaster->AbrirCdsParam01();
    }
    // The subject's encoded words decoded.
    static std::string Assunto(const std::string& pDados)
    {
        // The subject is cut from its header name up to the MIME-Version header, which therefore
        // has to follow it. This keeps folded continuation lines in the text, where a long subject
        // carries further encoded words.
        const size_t ini = pDados.find("Subject: ");
        const std::string linha = pDados.substr(ini, pDados.find("\r\nMIME-Version", ini) - ini);
        std::string r;
        // The opening mark is ten characters long, hence the i + 10. Base64 contains no question
        // mark, so the next "?=" is sure to close the word. Decoded pieces are joined directly,
        // because the blanks between encoded words are not part of the text.
        for (size_t i = linha.find("=?UTF-8?B?"); i != std::string::npos; i = linha.find("=?UTF-8?B?", i)) {
            const size_t fim = linha.find("?=", i + 10);
            r += ServidorSmtpFalso::Decodificar(linha.substr(i + 10, fim - i - 10));
            i = fim;
        }
        return r;
    }
    std::unique_ptr<TFrmFecharEncomendasJux> Fechamento(bool pPedirAutorizacao)
    {
        std::unique_ptr<TFrmFecharEncomendasJux> f(NovoForm<TFrmFecharEncomendasJux>(nullptr));
        // Tells the form whether an authorisation is to be asked for; when false, nothing is
        // mailed even with recipients set.
        f->vFrmWebPedirAutorizacao = pPedirAutorizacao;
        f->vPedido = "01J0000077";
        f->Vendedor->Text("CARLA");
        f->edCliente->Text("BRUNO ALVES DE SOUZA");
        return f;
    }
    static constexpr const char* kUsuario = "pedidos@loja.com.br";
    static constexpr const char* kSenha = "smtp-segredo-pedidos-7!";
    // GoogleTest creates a new fixture object for each test, so the server starts with no messages
    // and the counts below belong to one test.
    ServidorSmtpFalso servidor;
};

TEST_F(AutorizacaoDescontoEnvio, PaginaEmIso88591ComOAssuntoAosEnderecos)
{
    TIBCQuery q(shell::DMMaster->IBServer);
    GravadorMensagens g;
    // Two addresses split at the semicolon, with stray blanks, must lead to a single message with
    // two recipients.
    ASSERT_TRUE(AutorizacaoDescontoEnviar(nullptr, q, " a@loja.com.br ;b@loja.com.br", Pedido(Currency(), {kForaDoPreco})));
    EXPECT_TRUE(g.Caixas().empty());
    const auto msgs = servidor.Mensagens();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].para, (std::vector<std::string>{"a@loja.com.br", "b@loja.com.br"}));
    // The tag replacement takes the "#" out of the subject.
    EXPECT_EQ(Assunto(msgs[0].dados), "Autorização de desconto 01A0000042");
    EXPECT_NE(msgs[0].dados.find("Content-Type: text/html; charset=ISO-8859-1"), std::string::npos) << msgs[0].dados;
    // Guards against the mailer labelling the part with its text as UTF-8, which would contradict
    // the page's own declaration.
    EXPECT_EQ(msgs[0].dados.find("charset=UTF-8\r\nContent-Transfer"), std::string::npos);
    // The page as built, in the code page it declares, before the mailer's signature.
    const std::string corpo = ServidorSmtpFalso::Parte(msgs[0].dados, "text/html");
    // rfind with position 0 is a "starts with" test. Equality would not hold, since the signature
    // follows the page.
    EXPECT_EQ(corpo.rfind(Utf8ParaCp1252(kPagina), 0), 0u) << corpo;
    // The search starts where the page ends. The page is pure ASCII, so its length is the same in
    // both encodings and the offset stays valid after the conversion.
    EXPECT_EQ(Cp1252ParaUtf8(corpo).find("Enviado em ", kPagina.size()) != std::string::npos, true);
}

TEST_F(AutorizacaoDescontoEnvio, DoFechamentoSoComPedidoDeAutorizacaoEEndereco)
{
    // Three ways of having nothing to send: no authorisation asked, a list of blanks and an empty
    // list. Each must answer true without a box, so that a closing is not held up by a mail nobody
    // wanted.
    const struct {
        bool pedir;
        std::string emails;
    } nadaEnviado[] = {{false, "gerente@loja.com.br"}, {true, "   "}, {true, ""}};
    for (const auto& c : nadaEnviado) {
        shell::vPar_Venda_PedidoConfirmacaoEmail = c.emails;
        GravadorMensagens g;
        EXPECT_TRUE(Fechamento(c.pedir)->AutorizacaoDescontoEmail()) << c.pedir << " [" << c.emails << "]";
        EXPECT_TRUE(g.Caixas().empty());
    }
    // Checked before the real send, so the single message counted below can come from that send
    // alone.
    EXPECT_TRUE(servidor.Mensagens().empty());

    shell::vPar_Venda_PedidoConfirmacaoEmail = " gerente@loja.com.br; dono@loja.com.br ";
    EXPECT_TRUE(Fechamento(true)->AutorizacaoDescontoEmail());
    const auto msgs = servidor.Mensagens();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].para, (std::vector<std::string>{"gerente@loja.com.br", "dono@loja.com.br"}));
    EXPECT_EQ(Assunto(msgs[0].dados), "Autorização de desconto 01J0000077");
    const std::string corpo = Cp1252ParaUtf8(ServidorSmtpFalso::Parte(msgs[0].dados, "text/html"));
    // One fragment spans the seller and the date, which ties the value typed into the form to its
    // row on the page.
    EXPECT_NE(corpo.find("<td>CARLA</td>\r\n  </tr>\r\n  <tr>\r\n    <td>Data do Pedido:</td>\r\n    <td>14/03/2026</td>"),
              std::string::npos)
        << corpo;
    EXPECT_NE(corpo.find("<td>BRUNO ALVES DE SOUZA</td>"), std::string::npos);
}

// A send the server refuses: told once, answered false, the password in no message.
TEST_F(AutorizacaoDescontoEnvio, EnvioRecusadoAvisaSemMostrarASenha)
{
    // Replaces the stored password after SetUp registered the right one with the server, so the
    // login is refused while address and port stay valid.
    Senha("senha-errada-do-teste");
    GravadorMensagens g;
    EXPECT_FALSE(Fechamento(true)->AutorizacaoDescontoEmail());
    // One box and no more, although the failure passes from the mail function up through the
    // closing form.
    ASSERT_EQ(g.Caixas().size(), 1u);
    EXPECT_EQ(g.Caixas()[0].texto, "Não foi possível enviar o email!");
    EXPECT_EQ(g.Caixas()[0].texto.find("senha-errada"), std::string::npos);
    EXPECT_TRUE(servidor.Mensagens().empty());
}

} // namespace uAutorizacaoDescontoEmail_teste
