#pragma once
// The fixed entries (EVENTOFIXO) of one pay item or of one worker at a time:
// the entry base with its selector above the rows, over the fixed entries'
// selection (the company, a lowest last competence that an open-ended entry
// always passes, a lowest dismissal date).
//
// Saving checks, after the entry base's, in this order (the first failure
// ends the save): the item's status in the company; its eSocial rubric in
// force at the last competence; an other company of type 1 (works) needs the
// worker's allocation to it in the active period (the single fixed-entry
// grid refuses that type outright); the judicial-pension beneficiary; the
// other company's default cost centre; the private-pension rules over the
// entry's competences. Unlike the single grid these views leave the
// competences of the worker's private-pension entries as they are.
#include <optional>
#include <string>

#include "nRuvDMCadEventoBase_U.h"

namespace corvane {

class TnRuvDMEventoFixoPai : public TnRuvDMCadEventoBase {
 public:
  std::string PegarVerificaSelecao() const override;
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void PrepararSQL(std::string& sql, fw::TnParametros& parametros) override;
  void ValidarDado() override;

 protected:
  explicit TnRuvDMEventoFixoPai(bool ehFuncionario) : TnRuvDMCadEventoBase(true, ehFuncionario) {}

 private:
  void ChecarRubricaESocial();
  void ChecarOutraEmpresaObra();
  void ChecarPrevidencia();
};

}  // namespace corvane
