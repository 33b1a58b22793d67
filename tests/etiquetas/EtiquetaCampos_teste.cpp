#include "etiquetas/EtiquetaCampos.h"
#include "core/bibliotecaTexto.h"
#include "estado/ConfiguracaoEstacao.h"
#include "estado/EmpresaPerfil.h"
#include "estado/LojaParametros.h"
#include "etiquetas/bibliotecaEtiquetaImagem.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Graphics.h"
#include "shell/uSessao.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace etiquetas;

const std::string cCnpj = "11.222.333/0001-81";

TEtiquetaImpressao Impressao()
{
    TEtiquetaImpressao imp;
    imp.DataHoje = EncodeDate(2026, 12, 31);
    imp.ModeloId = 7;
    imp.ParcelaQt = 1;
    imp.Loja = {"01", "LOJA ÇÃO LTDA", "11222333000181", "123", "", "13010000", "CAMPINAS", "SP", "CENTRO",
                "RUA A", "10", "1932345678", "loja@x.com"};
    return imp;
}

TEtiquetaDados Produto()
{
    TEtiquetaDados d;
    d.CODIGO = "00123";
    d.NUMERO = "001";
    d.NumeroNome = "P";
    d.DESCRICAO = core::CompletaEspacosDireita("CAMISETA POLO MALHA PIQUET AZUL MARINHO", 80);
    d.REFE = "REF-9";
    d.COR = "AZUL";
    d.MedidasEmbalagem = "30X40";
    d.Grupo = "007";
    d.lkGrup01_Titulo = "CAMISAS";
    d.PRECO = Currency(20);
    d.PrecoAtacado = Currency::DeDouble(15.5);
    return d;
}

TEtiquetaDados Cliente()
{
    TEtiquetaDados d;
    d.CODIGO = cCnpj;
    d.DESCRICAO = "JOÃO ÇAPATEIRO";
    d.REFE = "09/07";
    d.PartCod = "000037";
    d.PartCep = "13010000";
    return d;
}

struct Caso {
    const char* nome;
    std::string campo, texto;
    int ini, qt, nr;
    std::function<void(TEtiquetaImpressao&, TEtiquetaLinha&)> ajuste;
    std::string saida;
    std::string comando = "";  // the item command afterwards, when it is checked
};

TEST(EtiquetaCampos, PreencheAsTagsDeUmaLinha)
{
    const Caso casos[] = {
        {"corte da descrição", "<Descricao1>", "A10,10,0,3,1,1,N", 19, 18, 1, nullptr, "A PIQUET AZUL MARI"},
        {"descrição curta: o resto em branco", "<Descricao1>", "A", 19, 18, 1,
         [](auto&, auto& l) { l.Etiq[0].DESCRICAO = core::CompletaEspacosDireita("CAMISETA POLO MALHAS", 80); },
         "AS                "},
        {"início abaixo de 1 conta 1; quantidade 0 dá vazio", "[<Refe1>][<Cor1>]", "A", 0, 3, 1, nullptr, "[REF][AZU]"},
        {"quantidade 0", "<Refe1>", "A", 1, 0, 1, nullptr, ""},
        {"preço no formato regional", "R$<Preco1>", "A", 1, 20, 1,
         [](auto&, auto& l) { l.Etiq[0].PRECO = Currency::DeDouble(1234.5); }, "R$1.234,50"},
        {"preço cortado depois do formato", "<Preco1>", "A", 1, 3, 1,
         [](auto&, auto& l) { l.Etiq[0].PRECO = Currency::DeDouble(1234.5); }, "1.2"},
        {"preço zero: vazio", "R$<Preco1>", "A", 1, 20, 1, [](auto&, auto& l) { l.Etiq[0].PRECO = Currency(); },
         "R$"},
        {"inverte o preço em centavos", "<Inverte><Preco1>", "A", 1, 20, 1,
         [](auto&, auto& l) { l.Etiq[0].PRECO = Currency::DeDouble(12.5); }, "0521"},
        {"inverte a descrição cortada", "<Descricao1><Inverte>", "A", 1, 8, 1, nullptr, "ATESIMAC"},
        {"código não se inverte", "<Inverte><Codigo1>", "A", 1, 8, 1, nullptr, "00123001"},
        {"medidas não se invertem", "<Inverte><MedidasEmbalagem1>", "A", 1, 9, 1, nullptr, "30X40"},
        {"desconto de 10%", "<AplDesc|10|AplDesc><Preco1>", "A", 1, 20, 1, nullptr, "18,00"},
        {"desconto decimal regional", "<AplDesc|12,5|AplDesc><Preco1>", "A", 1, 20, 1, nullptr, "17,50"},
        {"desconto com letras: 0", "<AplDesc|dez|AplDesc><Preco1>", "A", 1, 20, 1, nullptr, "20,00"},
        {"desconto acima de 100: sem preço", "<AplDesc|150|AplDesc>R$<Preco1>", "A", 1, 20, 1, nullptr, "R$"},
        {"só o primeiro par de desconto é lido", "<AplDesc|10|AplDesc><AplDesc|50|AplDesc><Preco1>", "A", 1, 20, 1,
         nullptr, "<AplDesc|50|AplDesc>18,00"},
        {"marcador sem fim fica como texto", "<AplDesc|10 <Preco1>", "A", 1, 20, 1, nullptr, "<AplDesc|10 20,00"},
        {"parcelado truncado, sem desconto", "<AplDesc|10|AplDesc><PrecoParcelado1>", "A", 1, 20, 1,
         [](auto& i, auto& l) {
             i.ParcelaQt = 3;
             l.Etiq[0].PRECO = Currency(100);
         },
         "33,33"},
        {"parcelas abaixo de 1 contam 1", "<PrecoParcelado1>", "A", 1, 20, 1, [](auto& i, auto&) { i.ParcelaQt = 0; },
         "20,00"},
        {"atacado", "<PrecoAtacado1>", "A", 1, 20, 1, nullptr, "15,50"},
        {"sem preço escolhido: preços não preenchidos", "<Preco1>", "A", 1, 20, 1,
         [](auto& i, auto&) { i.Preco = TEtiquetaPrecoEscolha::NaoImprime; }, "<Preco1>"},
        {"perfil VQX com modelo embutido: inteiro invertido", "<Preco1>", "A", 1, 20, 1,
         [](auto& i, auto& l) {
             i.EmpresaIni = "VQX";
             i.ModeloId = -1;
             l.Etiq[0].PRECO = Currency::DeDouble(123.99);
         },
         "321"},
        {"perfil VQX com modelo guardado: formato normal", "<Preco1>", "A", 1, 20, 1,
         [](auto& i, auto&) { i.EmpresaIni = "VQX"; }, "20,00"},
        {"tag de outra posição", "<Descricao3>", "A", 1, 4, 2,
         [](auto&, auto& l) {
             l.Etiq[1] = Produto();
             l.Etiq[2] = Produto();
             l.Etiq[2].DESCRICAO = "BONÉ";
         },
         "BONÉ"},
        {"código e grade do produto", "<Codigo1>", "A", 1, 8, 1, nullptr, "00123001"},
        {"cliente: código curto apaga a linha", "X<Codigo1>Y", "A", 1, 2, 1,
         [](auto&, auto& l) { l.Etiq[0] = Cliente(); }, ""},
        {"cliente: código em barras só dígitos", "<Codigo1>", "B10,10,0,1,2,4,40,N", 1, 14, 1,
         [](auto&, auto& l) { l.Etiq[0] = Cliente(); }, "11222333000181"},
        {"cliente: código em texto formatado e não cortado", "<Codigo1>", "A10,10", 1, 14, 1,
         [](auto&, auto& l) { l.Etiq[0] = Cliente(); }, cCnpj},
        {"cliente: R$ e preço somem", "R$ <Preco1>", "A", 1, 20, 1, [](auto&, auto& l) { l.Etiq[0] = Cliente(); }, ""},
        {"cliente: a data vira o aniversário", "<DataCorrente1>", "A", 1, 20, 1,
         [](auto&, auto& l) { l.Etiq[0] = Cliente(); }, "09/07"},
        {"cliente: a data longa fixa também", " 31/12/2026 ", "A", 1, 20, 1,
         [](auto&, auto& l) { l.Etiq[0] = Cliente(); }, "09/07"},
        {"produto: a data corrente", "<DataCorrente1>", "A", 1, 20, 1, nullptr, "31/12/26"},
        {"cliente: CEP formatado depois do corte", "<PartCep1>", "A", 1, 8, 1,
         [](auto&, auto& l) { l.Etiq[0] = Cliente(); }, "13.010-000"},
        {"loja: CNPJ, CEP e telefone formatados", "<LojaCnpj1>|<LojaCep1>|<LojaTelefone1>|<LojaRazaoSocial1>", "A", 1,
         20, 1, nullptr, cCnpj + "|13.010-000|(19) 3234 5678|LOJA ÇÃO LTDA"},
        {"logo inteiro, sem corte, depois das regras", "<LogoTexto1>", "A", 1, 2, 1,
         [](auto& i, auto&) { i.LogoTexto = "^GFA,4,4,1,FF"; }, "^GFA,4,4,1,FF"},
        {"foto do grupo: o código, sem corte", "<GrupoFoto1>", "GG20,20,", 1, 1, 1, nullptr, "007"},
        {"grupo e tamanho", "<Grupo1> <TamanhoNome1>", "A", 1, 20, 1, nullptr, "CAMISAS P"},
        {"tabelas de preço", "<TabelaDePrecoList1>", "A", 1, 30, 1,
         [](auto&, auto& l) { l.Etiq[0].lkTabList = "02/ATACADO/9.90;01/VAREJO/12.50"; }, "01012500200990"},
        {"barras EAN-13 no comando", "<CodBarra1>", "B20,10,0,<CodBarra>,2,4,50,B", 1, 13, 1,
         [](auto&, auto& l) { l.Etiq[0].CODBARRA = "7891234567895"; }, "7891234567895",
         "B20,10,0,E30,2,4,50,B"},
        {"barras EAN-8 no comando", "<CodBarra1>", "B20,10,0,<CodBarra>,2,4,50,B", 1, 13, 1,
         [](auto&, auto& l) { l.Etiq[0].CODBARRA = "96385074"; }, "96385074", "B20,10,0,E80,2,4,50,B"},
        {"sem barras: 2 de 5 com código e grade", "<CodBarra1>", "B20,10,0,<CodBarra>,2,4,50,B", 1, 13, 1, nullptr,
         "00123001", "B20,10,0,2,2,4,50,B"},
        {"barras da própria posição", "<CodBarra2>", "B<CodBarra>", 1, 13, 2,
         [](auto&, auto& l) {
             l.Etiq[0].CODBARRA = "7891234567895";
             l.Etiq[1] = Produto();
             l.Etiq[1].CODBARRA = "96385074";
         },
         "96385074", "BE80"},
        {"texto sem tags fica", "PRODUTO", "A", 1, 20, 1, nullptr, "PRODUTO"},
        {"tag desconhecida fica", "<Nada1>", "A", 1, 20, 1, nullptr, "<Nada1>"},
        {"tags entre sinais soltos", "<<Descricao1>> <x <Cor1> 1> <Refe1", "A", 1, 8, 1, nullptr,
         "<CAMISETA> <x AZUL 1> <Refe1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TEtiquetaImpressao imp = Impressao();
        TEtiquetaLinha linha;
        linha.Etiq[0] = Produto();
        if (c.ajuste)
            c.ajuste(imp, linha);
        const TEtiquetaItem item = EtiquetaItem_Preencher(c.campo, c.texto, c.ini, c.qt, c.nr, imp, linha);
        EXPECT_EQ(item.Saida, c.saida);
        if (!c.comando.empty())
            EXPECT_EQ(item.Texto, c.comando);
    }
}

TEST(EtiquetaCampos, FotoDoProdutoTomaASaidaInteira)
{
    Etiqueta_ImagensLimpar();
    auto foto = std::make_unique<TBitmap>();
    foto->SetSize(9, 1);
    foto->Canvas().Pixels(0, 0, clBlack);
    Etiqueta_ImagemGuardar("00123", std::move(foto));
    TEtiquetaLinha linha;
    linha.Etiq[0] = Produto();
    linha.Etiq[1] = Produto();
    linha.Etiq[1].CODIGO = "00999";
    const TEtiquetaImpressao imp = Impressao();
    EXPECT_EQ(EtiquetaItem_Preencher("X <FotoProduto1> Y", "GW10,10,", 1, 1, 1, imp, linha).Saida, "2,1,\r\n8000");
    // A product without a cached picture leaves its item command without data.
    EXPECT_EQ(EtiquetaItem_Preencher("X <FotoProduto2> Y", "GW10,10,", 1, 1, 2, imp, linha).Saida, "");
    Etiqueta_ImagensLimpar();
}

TEST(EtiquetaCampos, TabelaDePreco)
{
    const struct { const char* lista; const char* perfil; const char* codigo; } casos[] = {
        {"", "", ""},
        {"01/VAREJO/12.50;02/ATACADO/9.90", "", "01012500200990"},
        {"02/ATACADO/9.90;01/VAREJO/12.50", "YQZ", "01052100200990"},
        {"1/A/1234.567", "", "01123457"},
        {"03/X/abc;;01/A/B/0.5", "", "010005003" "00000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lista);
        EXPECT_EQ(EtiquetaCampos_TabelaDePreco(c.lista, c.perfil), c.codigo);
    }
}

TEST(EtiquetaCampos, NumeraAsTagsMenosOsMarcadores)
{
    EXPECT_EQ(EtiquetaCampos_Numerar("<Descricao> R$<Preco><Inverte><AplDesc|10|AplDesc><Descricao3><Nada>", 2),
              "<Descricao2> R$<Preco2><Inverte><AplDesc|10|AplDesc><Descricao3><Nada>");
    EXPECT_EQ(EtiquetaCampos_Numerar("<Grupo><GrupoFoto><PrecoAtacado><Preco>", 1),
              "<Grupo1><GrupoFoto1><PrecoAtacado1><Preco1>");
    EXPECT_EQ(EtiquetaCampos_Numerar("sem tags", 3), "sem tags");

    EXPECT_TRUE(EtiquetaCampos_ContemTag("A<GrupoFoto3>", "<GrupoFoto>"));
    EXPECT_FALSE(EtiquetaCampos_ContemTag("A<Grupo3>", "<GrupoFoto>"));
    EXPECT_TRUE(EtiquetaCampos_ContemPreco("x<PrecoAtacado2>"));
    EXPECT_FALSE(EtiquetaCampos_ContemPreco("x<Preco4> <Descricao1>"));

    EXPECT_EQ(EtiquetaCampos_QtLinha("P<QtEtiq>", 8), "P8");
    EXPECT_EQ(EtiquetaCampos_QtLinha("^PQ<QtEtiq>^XZ", 10), "^PQ10^XZ");
}

TEST(EtiquetaCampos, ListaDeApelidos)
{
    const TEtiquetaApelidos sem = ApelidosCarregar(false);
    const TEtiquetaApelidos com = ApelidosCarregar(true);
    ASSERT_EQ(sem.Nome.size(), sem.Apelido.size());
    ASSERT_EQ(com.Nome.size(), sem.Nome.size() + 1);
    EXPECT_EQ(sem.Apelido[APELIDO_TEXTO_LIVRE], "Texto livre");
    EXPECT_EQ(sem.Nome[APELIDO_INVERTE], ETIQ_INVERTE);
    EXPECT_EQ(sem.Apelido[APELIDO_APLDESC], "Aplicar Desc. %");
    EXPECT_EQ(com.Nome[16], "<PrecoAtacado>");
    EXPECT_EQ(sem.Nome[16], "<DataCorrente>");
    EXPECT_EQ(sem.Apelido.back(), "Loja.Email");
    EXPECT_EQ(sem.Nome[20], "<TabelaDePrecoList>");

    estado::empresa.vLojaMod_Prod01UsarPrecoAtacado = true;
    EXPECT_EQ(ApelidosCarregar().Nome.size(), com.Nome.size());
}

TEST(EtiquetaCampos, ImpressaoDaSessao)
{
    estado::estacao.vCfg_LOJA = "02";
    estado::loja.vLoja01_CODLOJA[2] = "02";
    estado::loja.vLoja01_RAZAO_SOCIAL[2] = "FILIAL";
    estado::loja.vLoja01_CNPJ[2] = "11222333000181";
    estado::empresa.vEmpresaIni = "YQZ";
    shell::vDataHoje = EncodeDate(2027, 1, 5);
    TEtiquetaImpressao imp = EtiquetaImpressao_DaSessao(-2, "LOGO", 4, TEtiquetaPrecoEscolha::Promocao);
    EXPECT_EQ(imp.Loja.RAZAO_SOCIAL, "FILIAL");
    EXPECT_EQ(imp.EmpresaIni, "YQZ");
    EXPECT_EQ(imp.ModeloId, -2);
    EXPECT_EQ(imp.ParcelaQt, 4);
    TEtiquetaLinha linha;
    linha.Etiq[0] = Produto();
    EXPECT_EQ(EtiquetaItem_Preencher("<LojaCod1> <LojaCnpj1> <DataCorrente1> <LogoTexto1> <Preco1>", "A", 1, 20, 1,
                                     imp, linha)
                  .Saida,
              "02 " + cCnpj + " 05/01/27 LOGO 20,00");
}

TEST(EtiquetaCampos, LinhaDoRegistro)
{
    TVirtualTable t;
    t.FieldDefs().Add("CODIGO2", ftString, 20);
    t.FieldDefs().Add("DESCRICAO2", ftString, 80);
    t.FieldDefs().Add("PRECO2", ftCurrency);
    t.FieldDefs().Add("QUANT2", ftInteger);
    t.Open();
    t.Append();
    t.FieldByName("CODIGO2").AsString("00123");
    t.FieldByName("DESCRICAO2").AsString("BONÉ");
    t.FieldByName("PRECO2").AsCurrency(Currency::DeDouble(9.9));
    t.FieldByName("QUANT2").AsInteger(4);
    t.Post();
    const TEtiquetaLinha l = EtiquetaLinha_DoRegistro(t);
    EXPECT_EQ(l.Etiq[0].CODIGO, "");
    EXPECT_EQ(l.Etiq[1].CODIGO, "00123");
    EXPECT_EQ(l.Etiq[1].DESCRICAO, "BONÉ");
    EXPECT_EQ(l.Etiq[1].PRECO, Currency::DeDouble(9.9));
    EXPECT_EQ(l.Etiq[1].QUANT, 4);
}

} // namespace
