#pragma once
// The pre-execution copy of the domestic workers' calculated pay items
// (PREEXECESOCIALDOM) per company, competence and calculation type: deleted
// and inserted again from the calculation (TnRuvSelectTrabalhadorDomestica)
// by two writers over one parameter record, kept by a repository that makes
// each on its first call. They run in the host connection's transaction.
#include <cstdint>
#include <memory>
#include <vector>

#include "corvane/frame/nSQLDataSetMap_U.h"
#include "nRuvDatasetExecESocialDom_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

struct TnRuvParPreExec {
  TnRefParam PCODIGOEMPRESA, PCOMPET, PTIPOAPURACAO;
  static std::vector<TnCampoParam<TnRuvParPreExec>> Campos();
};

// Fills the three parameters and executes: rows affected.
class TnRuvDatasetPreExecDomesticas : public TnRuvDatasetDomesticas<TnRuvParPreExec> {
 protected:
  std::int64_t ExecutarPreExec(int ACodigoEmpresa, fw::TnData ACompet, int ATipoApuracao);
};

class TnRuvDatasetPreDelExecESocialDom : public TnRuvDatasetPreExecDomesticas {
 public:
  static constexpr const char* kSql =
      "DELETE FROM PREEXECESOCIALDOM WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND COMPET = :PCOMPET AND TIPOAPURACAO = "
      ":PTIPOAPURACAO";
  std::int64_t Excluir(int ACodigoEmpresa, fw::TnData ACompet, int ATipoApuracao) {
    return ExecutarPreExec(ACodigoEmpresa, ACompet, ATipoApuracao);
  }

 protected:
  std::string Sql() const override { return kSql; }
};

class TnRuvDatasetPreExecESocialDom : public TnRuvDatasetPreExecDomesticas {
 public:
  static std::string GetSql();
  std::int64_t Inserir(int ACodigoEmpresa, fw::TnData ACompet, int ATipoApuracao) {
    return ExecutarPreExec(ACodigoEmpresa, ACompet, ATipoApuracao);
  }

 protected:
  std::string Sql() const override { return GetSql(); }
};

class IPreRepositorioEsocialDom {
 public:
  virtual ~IPreRepositorioEsocialDom() = default;
  virtual std::int64_t Excluir(fw::TnData ACompet, int ACodigoEmpresa, int ATipoCalculo) = 0;
  virtual std::int64_t Inserir(fw::TnData ACompet, int ACodigoEmpresa, int ATipoCalculo) = 0;
};

class TnRuvRepositorioPreExecEsocialDom : public IPreRepositorioEsocialDom {
 public:
  static std::shared_ptr<IPreRepositorioEsocialDom> New();
  std::int64_t Excluir(fw::TnData ACompet, int ACodigoEmpresa, int ATipoCalculo) override;
  std::int64_t Inserir(fw::TnData ACompet, int ACodigoEmpresa, int ATipoCalculo) override;

 private:
  std::unique_ptr<TnRuvDatasetPreDelExecESocialDom> FDatasetExcluir;
  std::unique_ptr<TnRuvDatasetPreExecESocialDom> FDatasetInserir;
};

}  // namespace corvane
