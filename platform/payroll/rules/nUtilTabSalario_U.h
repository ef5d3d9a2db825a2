#pragma once
// The values of a salary table in force at a date (the salary histories, the
// admission screens and the field expressions read them): the period of
// TABELASALPER that starts last on or before the date, or its first period
// when the date comes before them all; the salary type is the table's own
// (TABELASALARIAL).
#include <optional>
#include <string>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

struct TnValoresTabelaSalario {
  int tipoSalario = 0;
  fw::TnDecimal valorSal, complSal, antecSal;
  int codigoMotivo = 0;
  fw::TnData dataInicial;  // the period's start
};

class TnUtilTabSalario {
 public:
  // nullptr: the current user context's connection.
  explicit TnUtilTabSalario(fw::TnDMConexao* conexao = nullptr) : conexao_(conexao) {}

  // What CarregarInformacoesTabelaSalario reads. A structure of 0 is the
  // company's (the global parameter gCodigoEstrutSal); without one, the
  // lowest structure that has the table code.
  int CodigoEstrutSal = 0;
  std::string CodigoTabSal;
  fw::TnData DataReferencia;

  // Loads the values in force; false (and every value 0) when the table has
  // no period or the code is blank.
  bool CarregarInformacoesTabelaSalario();
  const TnValoresTabelaSalario& Valores() const { return valores_; }
  int TipoSalario() const { return valores_.tipoSalario; }
  fw::TnDecimal ValorSal() const { return valores_.valorSal; }
  fw::TnDecimal ComplSal() const { return valores_.complSal; }
  fw::TnDecimal AntecSal() const { return valores_.antecSal; }
  int CodigoMotivo() const { return valores_.codigoMotivo; }

  // The same for a structure, a table and a date, in one call.
  std::optional<TnValoresTabelaSalario> BuscarValoresTabelaSalPer(int codigoEstrutSal, const std::string& codigoTabSal,
                                                                   const fw::TnData& data);

 private:
  fw::TnDMConexao& Conexao() const;
  int EstruturaDaEmpresa() const;

  fw::TnDMConexao* conexao_;
  TnValoresTabelaSalario valores_;
};

}  // namespace payroll
