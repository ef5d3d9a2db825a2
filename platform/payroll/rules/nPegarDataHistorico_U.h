#pragma once
// The history date finders: the start date of a contract's history row in
// force at a date (the latest start on or before it), read from the table
// of the history's lookup twin. One finder per history, each created once by
// its owner and given new values for every search:
//   TnPegarDataCargo    job titles  (TnRuvDCFuncCargo,  DATAINICIAL)
//   TnPegarDataEscala   schedules   (TnRuvDCFuncEscala, DATAINICIAL)
//   TnPegarDataLocal    workplaces  (TnRuvDCFuncLocal,  DATATRANSF)
//   TnPegarDataSalario  salaries    (TnRuvDCFuncSalario, DATAINICIAL)
// The lookup class names the table through its class facts; while the class
// is not registered, the history's own table is read.
#include <string>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

class TnPegarDataHistorico {
 public:
  virtual ~TnPegarDataHistorico() = default;

  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  fw::TnData Data;                    // the date at which the row is in force
  std::string NomeClasseLookup;   // the history's lookup twin
  std::string CampoData;          // the start-date column

  // The start date of the row in force at Data; the zero date when the
  // contract has none (or Data is the zero date). A table or column that is
  // not declared in the dictionary raises std::invalid_argument.
  fw::TnData PegarDataInicial();
  fw::TnData PegarDataInicial(fw::TnDMConexao& conexao);

 protected:
  TnPegarDataHistorico(std::string classeLookup, std::string tabelaPadrao, std::string campoData);

 private:
  std::string Tabela() const;
  std::string tabelaPadrao_;
};

class TnPegarDataCargo : public TnPegarDataHistorico {
 public:
  TnPegarDataCargo() : TnPegarDataHistorico("TnRuvDCFuncCargo", "FUNCCARGO", "DataInicial") {}
};

class TnPegarDataEscala : public TnPegarDataHistorico {
 public:
  TnPegarDataEscala() : TnPegarDataHistorico("TnRuvDCFuncEscala", "FUNCESCALA", "DataInicial") {}
};

class TnPegarDataLocal : public TnPegarDataHistorico {
 public:
  TnPegarDataLocal() : TnPegarDataHistorico("TnRuvDCFuncLocal", "FUNCLOCAL", "DataTransf") {}
};

class TnPegarDataSalario : public TnPegarDataHistorico {
 public:
  TnPegarDataSalario() : TnPegarDataHistorico("TnRuvDCFuncSalario", "FUNCSALARIO", "DataInicial") {}
};

}  // namespace payroll
