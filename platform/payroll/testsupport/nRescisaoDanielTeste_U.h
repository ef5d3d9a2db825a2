#pragma once
// The demo's Daniel (company 1, contract 51) for the engine's termination
// tests: dismissed without just cause on 28/02/2025, notice of 39 days
// indemnified, paid 10/03/2025 (the figures of nCalculoRescisao_U_test.cpp).
// Each case starts from a copy of the demo database with his calculated
// items, apportionment and memory removed.
#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nAviso_U.h"
#include "platform/payroll/engine/nDadosRescisao_U.h"
#include "nRescisaoBancoTeste_U.h"

namespace payroll::teste {

class TnTesteRescisaoDaniel : public TnRescisaoDemoBanco {
 protected:
  void SetUp() override {
    TnRescisaoDemoBanco::SetUp();
    if (IsSkipped()) return;  // PostgreSQL without a server
    for (const char* tabela : {"RESCISAOEVENTO", "RESCISAORATEIO", "MEMORIACALCULO"})
      Conexao().Executar(std::string("DELETE FROM ") + tabela + " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  }
  static TDadosRescisao Daniel() {
    TDadosRescisao d;
    d.Configurar(1, 51, 2, 0, 1, fw::TnData::DeAnoMesDia(2025, 2, 28), false);
    return d;
  }
  // Calculates his termination; the engine's warnings on failure.
  void Calcular(bool simulado = false, bool memoria = false) {
    TDadosRescisao dados = Daniel();
    dados.simulado = simulado;
    dados.memoria = memoria;
    fw::TnAviso avisos;
    const bool calculou = dados.CalcularRescisao(&avisos);
    ASSERT_TRUE(calculou) << avisos.ObterMensagensEmString();
  }
};

}  // namespace payroll::teste
