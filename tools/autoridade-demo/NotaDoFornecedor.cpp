#include "NotaDoFornecedor.h"

namespace {

dfe::TDetItem Item(const std::string& cProd, const std::string& tamanho, const std::string& ean, double qtd,
                   double preco)
{
    using namespace dfe;
    TDetItem d;
    d.prod.cProd = cProd;
    d.prod.cEAN = d.prod.cEANTrib = ean;
    d.prod.xProd = "CAMISA POLO PIQUET " + tamanho;
    d.prod.NCM = "61051000";
    d.prod.CFOP = "5102";
    d.prod.uCom = d.prod.uTrib = "UN";
    d.prod.qCom = d.prod.qTrib = qtd;
    d.prod.vUnCom = d.prod.vUnTrib = preco;
    d.prod.vProd = Currency::DeDouble(qtd * preco);
    d.imposto.ICMS.CST = cst00;
    d.imposto.ICMS.vBC = d.prod.vProd;
    d.imposto.ICMS.pICMS = 18;
    d.imposto.ICMS.vICMS = Currency::DeDouble(qtd * preco * 0.18);
    d.imposto.PIS.CST = pis01;
    d.imposto.PIS.vBC = d.prod.vProd;
    d.imposto.PIS.pPIS = 1.65;
    d.imposto.PIS.vPIS = Currency::DeDouble(qtd * preco * 0.0165);
    d.imposto.COFINS.CST = cof01;
    d.imposto.COFINS.vBC = d.prod.vProd;
    d.imposto.COFINS.pCOFINS = 7.6;
    d.imposto.COFINS.vCOFINS = Currency::DeDouble(qtd * preco * 0.076);
    return d;
}

} // namespace

dfe::TNFe NotaDoFornecedor_Montar(TDateTime pEmissao)
{
    using namespace dfe;
    TNFe n;
    n.ide.natOp = "VENDA DE MERCADORIA";
    n.ide.modelo = moNFe;
    n.ide.serie = 1;
    n.ide.nNF = 20417;
    n.ide.cNF = 52718304;
    n.ide.dhEmi = pEmissao;
    n.ide.dhSaiEnt = pEmissao;
    n.ide.idDest = doInterna;
    n.ide.cMunFG = 3509502;
    n.ide.tpAmb = taHomologacao;
    n.ide.indFinal = cfNao;
    n.ide.indPres = pcNao;
    n.ide.verProc = "Faturamento 4.2";

    n.Emit.CNPJ = cCnpjFornecedorDemo;
    n.Emit.xNome = "MALHARIA BOA VISTA LTDA";
    n.Emit.xFant = "BOA VISTA";
    n.Emit.enderEmit = {"RUA DA MALHA", "10", "", "TAQUARAL", 3509502, "CAMPINAS", "SP", "13100000", 1058,
                        "BRASIL", "1934445555"};
    n.Emit.IE = "244555666117";
    n.Emit.CRT = crtRegimeNormal;

    n.dest.CNPJ = cCnpjLoja01Demo;
    // The name the homologation environment demands of every recipient.
    n.dest.xNome = "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
    n.dest.enderDest = {"RUA DAS FLORES", "100", "", "CENTRO", 3550308, "SAO PAULO", "SP", "01001000", 1058,
                        "BRASIL", "1130000000"};
    n.dest.indIEDest = inContribuinte;
    n.dest.IE = "110042490114";

    n.det = {Item("POLO-2026-P", "P", "7891000000106", 6, 38), Item("POLO-2026-M", "M", "7891000000113", 6, 38),
             Item("POLO-2026-G", "G", "7891000000120", 4, 38)};
    NFe_Totalizar(n);

    n.transp.modFrete = mfContaEmitente;
    n.transp.vol.push_back({2, "CAIXA", "BOA VISTA", "", 4.2, 4.8, {}});
    TDetPag p;
    p.indPag = ipPrazo;
    p.tPag = fpBoletoBancario;
    p.vPag = n.total.ICMSTot.vNF;
    n.pag.detPag.push_back(p);
    n.infAdic.infCpl = "PEDIDO DE COMPRA 0815 - LOJA 01";
    return n;
}
