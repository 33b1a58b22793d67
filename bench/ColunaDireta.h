// ColunaDireta.h - one output column of a statement of the bare client interface, read from its message: texts
// without trailing blanks, exact numbers in Currency's units, dates as TDateTime's day numbers.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <firebird/Interface.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

struct ColunaDireta {
    unsigned tipo = 0, deslocamento = 0, nulo = 0, tamanho = 0;
    int escala = 0;

    ColunaDireta(Firebird::ThrowStatusWrapper& status, Firebird::IMessageMetadata* m, unsigned i)
        : tipo(m->getType(&status, i) & ~1u), deslocamento(m->getOffset(&status, i)),
          nulo(m->getNullOffset(&status, i)), tamanho(m->getLength(&status, i)), escala(m->getScale(&status, i))
    {
    }
    bool Nulo(const unsigned char* msg) const
    {
        int16_t n;
        std::memcpy(&n, msg + nulo, sizeof n);
        return n != 0;
    }
    // A text without its trailing blanks.
    std::string Texto(const unsigned char* msg) const
    {
        if (Nulo(msg))
            return {};
        const char* p = reinterpret_cast<const char*>(msg + deslocamento);
        size_t n = tamanho;
        if (tipo == SQL_VARYING) {
            uint16_t v;
            std::memcpy(&v, p, sizeof v);
            p += sizeof v;
            n = v;
        }
        while (n > 0 && p[n - 1] == ' ')
            --n;
        return std::string(p, n);
    }
    // An exact number as its integer and scale, in decimilesimal units (Currency's).
    int64_t DecimilesimosInteiros(const unsigned char* msg) const
    {
        if (Nulo(msg))
            return 0;
        int64_t v = 0;
        const unsigned char* p = msg + deslocamento;
        if (tipo == SQL_INT64)
            std::memcpy(&v, p, sizeof v);
        else if (tipo == SQL_LONG) {
            int32_t n;
            std::memcpy(&n, p, sizeof n);
            v = n;
        } else if (tipo == SQL_SHORT) {
            int16_t n;
            std::memcpy(&n, p, sizeof n);
            v = n;
        } else if (tipo == SQL_DOUBLE) {
            double d;
            std::memcpy(&d, p, sizeof d);
            return std::llround(d * Currency::Escala);
        } else
            throw std::runtime_error("unexpected column type " + std::to_string(tipo));
        for (int e = escala + 4; e > 0; --e)
            v *= 10;
        for (int e = escala + 4; e < 0; ++e)
            v /= 10;
        return v;
    }
    double Numero(const unsigned char* msg) const { return double(DecimilesimosInteiros(msg)) / Currency::Escala; }
    // A date as the day number of TDateTime.
    int Dia(const unsigned char* msg, Firebird::IUtil* util) const
    {
        ISC_DATE d;
        std::memcpy(&d, msg + deslocamento, sizeof d);
        unsigned ano, mes, dia;
        util->decodeDate(d, &ano, &mes, &dia);
        return int(EncodeDate(int(ano), int(mes), int(dia)));
    }
};
