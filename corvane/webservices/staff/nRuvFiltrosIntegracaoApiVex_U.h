#pragma once
// The conditions put into the staff-platform selections
// (nRuvSQLIntegracaoAPIVex_U) and the change checks of a saved edit:
// - TnRuvMontarSQLIntegracaoApiVex: the send screen's panel (pDataInicial to
//   pDataFinal on the kind's date column, then the company, establishment
//   and contract lists when given), joined with AND;
// - TnRuvFiltroDataSetApiVex: the rows a saved record of an employee
//   registry touches, from the record's values (its old ones while it is
//   being deleted);
// - TnRuvValidacaoAdmissaoApiVex / TnRuvValidacaoAfastamentoApiVex: whether
//   the edit changed a field the platform holds.
// They only build text: every value reaches it as a checked literal.
#include <memory>
#include <string>

#include "corvane/webservices/staff/nRuvTiposIntegracaoApiVex_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"

namespace report {
class TnDMPowerParam;
}

namespace corvane {

class TnRuvMontarSQLIntegracaoApiVex {
 public:
  static std::unique_ptr<TnRuvMontarSQLIntegracaoApiVex> New() {
    return std::make_unique<TnRuvMontarSQLIntegracaoApiVex>();
  }
  TnRuvMontarSQLIntegracaoApiVex& SetPowerParam(report::TnDMPowerParam* painel) {
    FPowerParam = painel;
    return *this;
  }
  std::string GetSQLIntegracaoAdmissaoApiVex() const;
  std::string GetSQLIntegracaoAdmissaoExclusaoApiVex() const;
  std::string GetSQLIntegracaoAfastamentoApiVex() const;
  std::string GetSQLIntegracaoAfastamentoExclusaoApiVex() const;
  // The panel's condition on a date column (exposed for the tests).
  std::string CondicaoPainel(const char* colunaData) const;

 private:
  report::TnDMPowerParam* FPowerParam = nullptr;
};

class TnRuvFiltroDataSetApiVex {
 public:
  static std::unique_ptr<TnRuvFiltroDataSetApiVex> New() { return std::make_unique<TnRuvFiltroDataSetApiVex>(); }
  TnRuvFiltroDataSetApiVex& SetDataSet(const fw::TnClientDataSet* ds) {
    FDataSet = ds;
    return *this;
  }
  TnRuvFiltroDataSetApiVex& SetCadastro(TnCadastrosVex c) {
    FCadastro = c;
    return *this;
  }
  TnRuvFiltroDataSetApiVex& SetTabela(TnTabelasAlteradasQueDevemAtualizarVex t) {
    FTabela = t;
    return *this;
  }
  TnRuvFiltroDataSetApiVex& SetDeletando(bool d) {
    FDeletando = d;
    return *this;
  }
  // "" for a pair of kind and table that has no pieces.
  std::string GetFiltroDataSetApiVex() const;

 private:
  const fw::TnClientDataSet* FDataSet = nullptr;
  TnCadastrosVex FCadastro = TnCadastrosVex::cNone;
  TnTabelasAlteradasQueDevemAtualizarVex FTabela = TnTabelasAlteradasQueDevemAtualizarVexEnum::kInvalido;
  bool FDeletando = false;
};

class TnRuvValidacaoAdmissaoApiVex {
 public:
  static bool ValidaAlterouCamposVex(TnTabelasAlteradasQueDevemAtualizarVex ATabela,
                                     const fw::TnClientDataSet& AClientDataSet);
};

class TnRuvValidacaoAfastamentoApiVex {
 public:
  static bool ValidaAlterouCamposVex(TnTabelasAlteradasQueDevemAtualizarVex ATabela,
                                     const fw::TnClientDataSet& AClientDataSet);
};

}  // namespace corvane
