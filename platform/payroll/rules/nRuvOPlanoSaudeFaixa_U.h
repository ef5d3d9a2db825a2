#pragma once
// The age bracket of an operator's price table that applies to a health-plan
// beneficiary on a date: the latest competence of the table
// (OPERTPPLANOSAUDEHIST) on or before the date for the company, operator and
// plan type, and in it the bracket (OPERTPPLANOSAUDEDET, both limits
// inclusive) holding the beneficiary's age in full years on that date. The
// holder's birth date is the worker's (FUNCPESSOA through FUNCCONTRATO), a
// dependant's is his own (DEPENDENTE).
//
//   TnRuvOPlanoSaudeFaixa faixa(TnTipoBuscaPlanoSaudeFaixa::tbpfTitular, "1");
//   faixa.CodigoEmpresa = "1"; faixa.CodigoFuncContr = "7"; faixa.CodigoOutEmp = "50";
//   faixa.CodigoTipoPlanoSaude = 1; faixa.Data = inicio;
//   faixa.LocalizarFaixaPlanoSaude();
//   faixa.ValorTitular();   // 311,04 for a holder of 30
//
// Nothing found (no plan type, no table on or before the date, no birth
// date, no bracket for the age) leaves the four amounts at zero and
// Encontrou() false. Reads on the current context's connection.
#include <string>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace payroll {

// Whose age chooses the bracket: the plan's holder or one of his dependants.
enum class TnTipoBuscaPlanoSaudeFaixa { tbpfTitular = 1, tbpfDependente = 2 };

class TnRuvOPlanoSaudeFaixa {
 public:
  // The active company is kept for the caller that fills no company.
  TnRuvOPlanoSaudeFaixa(TnTipoBuscaPlanoSaudeFaixa tipoBusca, std::string codigoEmpresaAtiva);

  // Filled before each search; codes as text (an empty or non-numeric text
  // counts as 0; an empty company as the active one).
  std::string CodigoEmpresa;
  std::string CodigoFuncContr;
  std::string CodigoOutEmp;
  std::string CodigoDepend;  // dependant searches only
  int CodigoTipoPlanoSaude = 0;
  fw::TnData Data;

  void LocalizarFaixaPlanoSaude();

  // The competence and age limits of the bracket found.
  fw::TnData Compet() const { return compet_; }
  // The beneficiary's age in full years on Data (0 without birth date).
  int Idade() const { return idade_; }
  const fw::TnDecimal& ValorTitular() const { return valorTitular_; }
  const fw::TnDecimal& ValorEmpTitular() const { return valorEmpTitular_; }
  const fw::TnDecimal& ValorDependente() const { return valorDependente_; }
  const fw::TnDecimal& ValorEmpDependente() const { return valorEmpDependente_; }

 private:
  void Limpar();
  fw::TnData DataNascimento(int empresa, int contrato) const;

  TnTipoBuscaPlanoSaudeFaixa tipoBusca_;
  std::string codigoEmpresaAtiva_;
  bool encontrou_ = false;
  fw::TnData compet_;
  int idadeInicio_ = 0, idadeFim_ = 0, idade_ = 0;
  fw::TnDecimal valorTitular_, valorEmpTitular_, valorDependente_, valorEmpDependente_;
};

}  // namespace payroll
