#pragma once
// The tests' fixture of the salary modules: the tables, the units started,
// and a small tree. Structure 1 "99.99": titles 01 and 02, analytic 01.01
// (one period) and 02.01 (two periods); structure 2 "9" without tables;
// structure 3 "9.9.9": title 1, analytic 1.1. No salary history points at
// them: the tests that need one add it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "nBancoTeste_U.h"
#include "nInstanciasDM_U.h"
#include "nMensagem_U.h"
#include "nRuvDMEstrutSalarial_U.h"
#include "nRuvDMTabelaSalPer_U.h"
#include "nRuvDMTabelaSalarial_U.h"
#include "nUtilSQL_U.h"

namespace fw::teste {

class TnTesteSalarial : public TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"ESTRUTSALARIAL", "TABELASALARIAL", "TABELASALPER", "FUNCSALARIO", "CFGEMPRESARUV"});
    nRuvDMTabelaSalPer_U::Inicializar();
    nRuvDMTabelaSalarial_U::Inicializar();
    nRuvDMEstrutSalarial_U::Inicializar();
    for (const char* linha : {"1, 'Administrativa', '99.99'", "2, 'Sem tabelas', '9'", "3, 'Três níveis', '9.9.9'"})
      ExecutarSQLDireto(std::string("INSERT INTO ESTRUTSALARIAL (CODIGOESTRUTSAL, DESCRESTRUTSAL, MASCESTRUT) VALUES (") +
                        linha + ")");
    for (const char* linha : {"1, '01', 1, NULL, 'Administrativo'", "1, '01.01', 2, 1, 'Auxiliar'",
                              "1, '02', 1, NULL, 'Operacional'", "1, '02.01', 2, 5, 'Operador'",
                              "3, '1', 1, NULL, 'Geral'", "3, '1.1', 2, 1, 'Geral analítica'"})
      ExecutarSQLDireto(std::string("INSERT INTO TABELASALARIAL (CODIGOESTRUTSAL, CODIGOTABSAL, TIPOCONTA, TIPOSALARIO, "
                                    "DESCRTABSAL) VALUES (") + linha + ")");
    for (const char* linha : {"1, '01.01', '2024-01-01', 1800.00", "1, '02.01', '2024-01-01', 12.50",
                              "1, '02.01', '2025-01-01', 13.75"})
      ExecutarSQLDireto(std::string("INSERT INTO TABELASALPER (CODIGOESTRUTSAL, CODIGOTABSAL, DATAINICIAL, VALORSAL, "
                                    "COMPLSAL, ANTECSAL, CODIGOMOTIVO) VALUES (") + linha + ", 0, 0, 1)");
    Contexto().DefinirUsuario(7, "teste");
  }

  void TearDown() override {
    if (!IsSkipped()) {
      for (const char* classe : {"TnRuvDMTabelaSalPer", "TnRuvDCTabelaSalPer", "TnRuvDMTabelaSalarial",
                                 "TnRuvDCTabelaSalarial", "TnRuvDMEstrutSalarial"})
        InstanciasDM(Contexto()).DestruirDMDefinitivo(classe);
      nRuvDMEstrutSalarial_U::Finalizar();
      nRuvDMTabelaSalarial_U::Finalizar();
      nRuvDMTabelaSalPer_U::Finalizar();
    }
    TnTesteBanco::TearDown();
  }

  template <class T>
  T& Modulo(const char* classe) {
    return dynamic_cast<T&>(InstanciasDM(Contexto()).CriarDM(classe));
  }
  TnRuvDMEstrutSalarial& Estruturas() { return Modulo<TnRuvDMEstrutSalarial>("TnRuvDMEstrutSalarial"); }
  TnRuvDMTabelaSalarial& Tabelas() { return Modulo<TnRuvDMTabelaSalarial>("TnRuvDMTabelaSalarial"); }
  TnRuvDMTabelaSalPer& Periodos() { return Modulo<TnRuvDMTabelaSalPer>("TnRuvDMTabelaSalPer"); }

  // "FIELD: message" of the field error an operation fails with, "" when it
  // passes; the module's edit is cancelled afterwards.
  static std::string Falha(TnDMClientDataSet& dm, const std::function<void()>& operacao) {
    try {
      operacao();
      return {};
    } catch (const EnField& e) {
      dm.Cancelar();
      return e.NomeCampo() + ": " + e.what();
    }
  }

  // A worker's salary history row pointing at a structure and table.
  void HistoricoSalarial(int estrutura, const char* tabela) {
    ExecutarSQLDireto(
        "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, CODIGOESTRUTSAL, CODIGOTABSAL, "
        "CODIGOMOTIVO, TIPOSALARIO, VALORSAL, COMPLSAL, ANTECSAL, SALCARNE, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) "
        "VALUES (1, 1, '2024-01-01', 1, :E, :T, 1, 1, 1800, 0, 0, 0, 2, 1, '2024-01-01 08:00:00')",
        {{"E", estrutura}, {"T", tabela}});
  }
};

}  // namespace fw::teste
