// ManifestoDeTeste.h - a road cargo manifest of the store of the test certificate (SP to RJ through MG, own
// cargo, one vehicle and driver, one unloading municipality) carrying the NF-e keys given, for the tests and the
// benchmark.
#pragma once
#include "plataforma/dfe/MDFe.h"
#include <string>
#include <vector>

// Key i of a run of the store's NF-e, with its check digit.
inline std::string ChaveNFeDeTeste(int i)
{
    const std::string n = std::to_string(i);
    const std::string c43 = "3526121234567800019555001" + std::string(9 - n.size(), '0') + n + "1" +
                            std::to_string(10000000 + i);
    return c43 + std::to_string(dfe::Chave_Digito(c43));
}

inline std::vector<std::string> ChavesNFeDeTeste(int n)
{
    std::vector<std::string> r;
    for (int i = 1; i <= n; ++i)
        r.push_back(ChaveNFeDeTeste(i));
    return r;
}

inline void ManifestoDeTeste_Preencher(dfe::TMDFe& m, const std::vector<std::string>& chaves)
{
    auto& i = m.ide;
    i.cUF = 35;
    i.tpAmb = dfe::taHomologacao;
    i.tpEmit = dfe::teTranspCargaPropria;
    i.serie = 1;
    i.nMDF = 42;
    i.cMDF = 73915026;
    i.modal = dfe::moRodoviario;
    i.dhEmi = EncodeDate(2026, 12, 17) + EncodeTime(9, 30, 0);
    i.verProc = "3.00";
    i.UFIni = "SP";
    i.UFFim = "RJ";
    i.infMunCarrega = {{3550308, "SAO PAULO"}};
    i.infPercurso = {"MG"};
    m.Emit.CNPJCPF = "12345678000195";
    m.Emit.IE = "111222333444";
    m.Emit.xNome = m.Emit.xFant = "LOJA DE TESTE LTDA";
    m.Emit.enderEmit = {"RUA DAS FLORES", "100", "", "CENTRO", 3550308, "SAO PAULO", 1001000, "SP", "1133334444",
                        "loja@teste.com.br"};
    auto& v = m.rodo.veicTracao;
    v.placa = "ABC1D23";
    v.RENAVAM = "12345678901";
    v.tara = 8000;
    v.tpRod = 3;
    v.tpCar = 2;
    v.UF = "SP";
    v.condutor = {{"JOSÉ DA SILVA", "12345678909"}};
    dfe::TMunDescarga d{3304557, "RIO DE JANEIRO", {}};
    for (const std::string& k : chaves)
        d.infNFe.push_back({k, ""});
    m.infMunDescarga = {d};
    m.tot.qNFe = int(chaves.size());
    m.tot.vCarga = Currency(1500);
    m.tot.cUnid = 1;
    m.tot.qCarga = 320.5;
}
