// PrincipalDosServicos.h - what the services read of a main form, for their tests, which run without the
// program layer: the operator and the company profile code, both kept in the state records, start empty and
// go back to empty when the form goes, as with a new main form.
#pragma once
#include "estado/EmpresaPerfil.h"
#include "estado/Sessao.h"
#include "plataforma/vcl/Forms.h"
#include <cstdint>
#include <string>

struct PrincipalDosServicos : TForm {
    PrincipalDosServicos() : TForm(nullptr) { Limpar(); }
    ~PrincipalDosServicos() override { Limpar(); }
    void Limpar()
    {
        V_OPERADOR = 0;
        vEmpresaIni.clear();
    }
    std::uint32_t& V_OPERADOR = estado::sessao.V_OPERADOR;
    std::string& vEmpresaIni = estado::empresa.vEmpresaIni;
};
