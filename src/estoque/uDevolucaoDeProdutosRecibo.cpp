// uDevolucaoDeProdutosRecibo.cpp
#include "estoque/uDevolucaoDeProdutosRecibo.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "plataforma/sistema/SysUtils.h"

namespace estoque {

namespace {

// Lays out the receipt once, in the constructor, and leaves its variable texts to print handlers
// that read the object's public fields, so one layout serves each return loaded into it. Carregar
// fills those fields from the order and its customer and copies the returned rows into cdsItens,
// the dataset the detail band runs through. The summary band works out its totals just before it
// prints. Visualizar is for use after Carregar has answered true: after a false the rows are gone,
// but header fields may still hold the previous return.
std::string Valor2(Currency c) { return core::FormataCurrCasas(2, c, true); }

} // namespace

// The handlers set here capture this, and the report keeps the address of cdsItens. The object
// must therefore stay at the same address and outlive any preview; copying or moving it would
// leave the report reading the old one.
TDevolucaoDeProdutosRecibo::TDevolucaoDeProdutosRecibo(TComponent* pDono)
{
    // Carregar copies these five fields by name from the screen's list, and the detail columns
    // below bind to the same names, so a rename has to be made in all three places.
    cdsItens.CriarComCampos({{"lk_Codigo", ftString, 8},
                             {"Descricao", ftString, 60},
                             {"Qtdade", ftFloat},
                             {"Preco", ftCurrency},
                             {"PrecoTotal", ftCurrency}});
    QuickRep2 = new TQuickRep(pDono);
    QuickRep2->Name("QuickRep2");
    QuickRep2->ReportTitle("Recibo");
    QuickRep2->Page().Orientation = poPortrait;
    QuickRep2->Page().TopMargin = QuickRep2->Page().BottomMargin = 10;
    QuickRep2->Page().LeftMargin = QuickRep2->Page().RightMargin = 10;
    QuickRep2->DataSet(&cdsItens);

    // Each band takes the report as both owner and parent, so nothing here deletes it. Only the
    // summary band is kept in a member, because its handler is attached at the end.
    const auto banda = [this](TQRBandType tipo, int altura) {
        TQRCustomBand* b = new TQRBand(QuickRep2, tipo);
        b->Parent(QuickRep2);
        b->Height(altura);
        return b;
    };
    TQRCustomBand* titulo = banda(rbTitle, 250);
    TQRCustomBand* colunas = banda(rbColumnHeader, 22);
    TQRCustomBand* detalhe = banda(rbDetail, 18);
    QRBand5 = banda(rbSummary, 150);
    const auto rotulo = [this](TQRCustomBand* b, int x, int y, const std::string& texto, int largura = 0,
                               TAlignment a = taLeftJustify) {
        return core::QuickRep_Rotulo(QuickRep2, b, x, y, texto, largura, a);
    };

    QRLblTitulo = rotulo(titulo, 0, 0, "Recibo", 710, taCenter);
    QRLblTitulo->Font().Size(16);
    QRLblTitulo->Font().Style(fsBold);
    QRLblTitulo->OnPrint = [this](TObject* s, std::string& v) { QRLblTituloPrint(s, v); };
    rotulo(titulo, 0, 34, "Operação de:", 100);
    rotulo(titulo, 100, 34, kDevNatureza, 250);
    rotulo(titulo, 440, 34, "Pedido:", 70);
    // The caption starts empty because no return is loaded yet; the handler supplies the number
    // when the label prints.
    auto* pedido = rotulo(titulo, 510, 34, "", 200);
    pedido->OnPrint = [this](TObject*, std::string& v) { v = Pedido; };
    rotulo(titulo, 0, 60, "Destinatario/Remetente", 300)->Font().Style(fsBold);
    // Each entry gives a title's position and the customer field printed 80 to its right.
    // "Bairro:" at x 0 has its value at 80, 350 wide; "UF:" at x 440 has it at 520, 190 wide,
    // ending at 710 like the centred title.
    const struct {
        int x, y;
        const char* titulo;
        std::string TDevolucaoCliente::*campo;
    } dados[] = {{0, 80, "Nome:", &TDevolucaoCliente::Nome},      {0, 100, "Endereço:", &TDevolucaoCliente::Ende},
                 {0, 120, "Bairro:", &TDevolucaoCliente::Bairro}, {0, 140, "Cidade:", &TDevolucaoCliente::Cidade},
                 {440, 140, "UF:", &TDevolucaoCliente::Uf},       {0, 160, "CEP:", &TDevolucaoCliente::Cep},
                 {440, 160, "IE:", &TDevolucaoCliente::Inscr}};
    for (const auto& d : dados) {
        rotulo(titulo, d.x, d.y, d.titulo, 80);
        auto* valor = rotulo(titulo, d.x + 80, d.y, "", d.x == 0 ? 350 : 190);
        // The member pointer is copied because d refers to a local array that no longer exists
        // when the report prints.
        const auto campo = d.campo;
        valor->OnPrint = [this, campo](TObject*, std::string& v) { v = Cliente.*campo; };
    }
    rotulo(titulo, 440, 80, "CNPJ/CPF:", 80);
    auto* documento = rotulo(titulo, 520, 80, "", 190);
    documento->OnPrint = [this](TObject*, std::string& v) { v = Cliente.CnpjCpf(); };
    rotulo(titulo, 440, 100, "Telefone:", 80);
    QRDBText67 = rotulo(titulo, 520, 100, "", 190);
    QRDBText67->OnPrint = [this](TObject* s, std::string& v) { QRDBText67Print(s, v); };
    rotulo(titulo, 0, 190, "Emissão", 120)->Font().Style(fsBold);
    auto* emissao = rotulo(titulo, 0, 208, "", 120);
    emissao->OnPrint = [](TObject*, std::string& v) { v = core::Data_Texto(Now()); };
    auto* hora = rotulo(titulo, 0, 226, "", 120);
    // Takes eight characters from position 11, so it depends on the text layout of
    // Data_TextoComHora; a text shorter than 11 characters would make substr throw. The clock is
    // read at printing, not at loading.
    hora->OnPrint = [](TObject*, std::string& v) { v = core::Data_TextoComHora(Now()).substr(11, 8); };
    rotulo(titulo, 200, 190, "Entrada/Saída", 140)->Font().Style(fsBold);
    auto* entrada = rotulo(titulo, 200, 208, "", 140);
    // Zero is how Carregar marks a null DATA, and it prints as blank instead of as a date.
    entrada->OnPrint = [this](TObject*, std::string& v) { v = Data == 0 ? "" : core::Data_Texto(Data); };

    // The column titles as the receipt always had them.
    const struct {
        int x, largura;
        const char *titulo, *campo;
        TAlignment alinhamento;
    } cols[] = {{0, 80, "Produto", "lk_Codigo", taLeftJustify},
                {84, 340, "", "Descricao", taLeftJustify},
                {430, 100, "Quantidade", "Qtdade", taRightJustify},
                {540, 80, "Produto", "Preco", taRightJustify},
                {630, 80, "Produto", "PrecoTotal", taRightJustify}};
    // Heading and field share x, width and alignment, which keeps them in line. An empty title, as
    // for Descricao, creates no heading label.
    for (const auto& c : cols) {
        if (*c.titulo)
            rotulo(colunas, c.x, 2, c.titulo, c.largura, c.alinhamento)->Font().Style(fsBold);
        TQRDBText* t = core::QuickRep_Campo(QuickRep2, detalhe, &cdsItens, c.x, c.largura, c.campo, c.alinhamento);
        // A std::string makes the comparisons below compare text rather than pointers, and gives
        // the money handler its own copy of the name.
        const std::string campo = c.campo;
        if (campo == "Qtdade")
            t->OnPrint = [this](TObject*, std::string& v) {
                v = core::FloatParaTexto(cdsItens.FieldByName("Qtdade").AsFloat());
            };
        else if (campo == "Preco" || campo == "PrecoTotal")
            t->OnPrint = [this, campo](TObject*, std::string& v) {
                v = Valor2(cdsItens.FieldByName(campo).AsCurrency());
            };
    }

    rotulo(QRBand5, 440, 6, "Total dos Produtos:", 150);
    QRLblTotalProdutos = rotulo(QRBand5, 590, 6, "", 120, taRightJustify);
    QRLblDescontos = rotulo(QRBand5, 440, 24, "Descontos:", 150);
    QRLblDescontosValor = rotulo(QRBand5, 590, 24, "", 120, taRightJustify);
    QRLblLiquido = rotulo(QRBand5, 440, 42, "Valor Liguido:", 150);
    QRLblLiquidoValor = rotulo(QRBand5, 590, 42, "", 120, taRightJustify);
    rotulo(QRBand5, 0, 100, "______________________________", 300, taCenter);
    QRLblAssinaturaCliente = rotulo(QRBand5, 0, 118, "", 300, taCenter);
    QRLblAssinaturaCliente->OnPrint = [this](TObject*, std::string& v) { v = Cliente.Nome; };
    rotulo(QRBand5, 410, 100, "______________________________", 300, taCenter);
    rotulo(QRBand5, 410, 118, "Gerente", 300, taCenter);
    // The amounts are set in BeforePrint because the rows and the discount are unknown while the
    // layout is built.
    QRBand5->BeforePrint = [this](TQRCustomBand* s, bool& p) { QRBand5BeforePrint(s, p); };
}

void TDevolucaoDeProdutosRecibo::QRLblTituloPrint(TObject*, std::string& Value)
{
    // TIPO is kept as read, so it is trimmed before comparing: "5 " still gives "Recibo de troca".
    // A type not listed prints plain "Recibo".
    const std::string tipo = Trim(Tipo);
    Value = "Recibo";
    if (tipo == "5")
        Value += " de troca";
    else if (tipo == "1")
        Value += " de venda";
    else if (tipo == "2")
        Value += " de compra";
    else if (tipo == "7")
        Value += " de devolução remessa";
}

void TDevolucaoDeProdutosRecibo::QRDBText67Print(TObject*, std::string& Value)
{
    Value = core::FormataTelefone(Cliente.Tele, false);
}

void TDevolucaoDeProdutosRecibo::QRBand5BeforePrint(TQRCustomBand*, bool&)
{
    // Summing moves the cursor of cdsItens to its end, which is harmless here because the summary
    // follows the detail rows. Rows of 30.00 and 20.00 with a discount of 5.00 print 50.00, 5.00
    // and 45.00.
    const Currency soma = SomaDosItens();
    QRLblTotalProdutos->Caption(Valor2(soma));
    QRLblDescontosValor->Caption(Valor2(Desconto));
    QRLblLiquidoValor->Caption(Valor2(soma - Desconto));
    // Enabled is set in both directions, so a return with a discount gets its lines back after one
    // without.
    const bool comDesconto = Desconto != Currency();
    for (TQRLabel* l : {QRLblDescontos, QRLblDescontosValor, QRLblLiquido, QRLblLiquidoValor})
        l->Enabled(comDesconto);
}

// Leaves cdsItens past its last row; an empty table gives zero.
Currency TDevolucaoDeProdutosRecibo::SomaDosItens()
{
    Currency soma;
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next())
        soma += cdsItens.FieldByName("PrecoTotal").AsCurrency();
    return soma;
}

bool TDevolucaoDeProdutosRecibo::Carregar(TIBCConnection& pConexao, const std::string& pPedido, TDataSet& pLista)
{
    // Emptied before the query, so a failed load cannot leave another return's rows behind.
    cdsItens.EmptyTable();
    TIBCQuery q(pConexao);
    if (!core::Sql_Abrir(q, "select PEDIDO, TIPO, DATA, DESCONTO, CODFORN from PEDI01 where (PEDIDO = :PEDIDO)",
                         {{"PEDIDO", TValor(pPedido)}}) ||
        q.Eof())
        return false;
    Pedido = Trim(q.FieldByName("PEDIDO").AsString());
    Tipo = q.FieldByName("TIPO").AsString();
    Data = q.FieldByName("DATA").IsNull() ? 0 : q.FieldByName("DATA").AsDateTime();
    Desconto = q.FieldByName("DESCONTO").AsCurrency();
    // Taken out before q.Close(), since the customer lookup comes after the query is closed.
    const std::string codForn = q.FieldByName("CODFORN").AsString();
    q.Close();
    // Reset first, so a field the lookup does not fill prints blank instead of showing the
    // previous customer.
    Cliente = TDevolucaoCliente{};
    TDevolucaoDeProdutosRegras(pConexao).Cliente(codForn, Cliente);
    // Only the rows that came back.
    if (pLista.Active())
        for (pLista.First(); !pLista.Eof(); pLista.Next()) {
            // Only an exact zero is left out: quantities 2, 0 and 1 give two printed rows, and a
            // negative quantity would be copied too.
            if (pLista.FieldByName("Qtdade").AsFloat() == 0)
                continue;
            cdsItens.Append();
            for (const char* c : {"lk_Codigo", "Descricao", "Qtdade", "Preco", "PrecoTotal"})
                cdsItens.FieldByName(c).Value(pLista.FieldByName(c).Value());
            cdsItens.Post();
        }
    // The list ends on its first row, not on the row the user had selected.
    if (pLista.Active())
        pLista.First();
    cdsItens.First();
    return true;
}

void TDevolucaoDeProdutosRecibo::Visualizar() { core::QuickRep_VisualizarModal(*QuickRep2); }

} // namespace estoque
