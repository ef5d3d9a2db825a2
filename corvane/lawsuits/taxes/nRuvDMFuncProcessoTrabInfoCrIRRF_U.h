#pragma once
// The IRRF of a worker of a lawsuit payment, one row per IRRF revenue code
// (FUNCPROCESSOTRABINFOCRIRRF): TPCR 593656 Decisão da Justiça do Trabalho,
// 56152 CCP/NINTER, 188951 RRA, with the taxable and exempt incomes beside
// it. Its details, by the row's key: the lawyers, the deductions for
// dependants, the alimony beneficiaries and the suspension processes.
//
// Choosing the worker (CPFTRAB, among the payments' workers) fills the
// payment's key: the picker types it whole; a CPF typed alone takes the
// worker's latest payment when the row names none yet. The key is fixed
// once saved. Below layout version 12 of the active company (read
// once, as the module is made) VRCR reads "Valor CR", the other exempt
// incomes stay editable under any code and the ten 13th-salary and
// CCP/NINTER fields are hidden.
//
// The checks, after the framework's and outside its import mode, in order:
// the columns of another revenue code emptied (RRA and judicial expenses
// unless 188951, CCP/NINTER incomes unless 56152; they stay empty even when
// a later check fails), VRCR13 above 0, the incomes not negative, the RRA
// description and months together, the expenses not negative, the
// sequence filled, the CCP/NINTER incomes not negative.
#include <initializer_list>
#include <string>

#include "nRegrasTributosProcTrab_U.h"

namespace corvane {

inline constexpr const char* kMsgValorCR13 =
    "O valor preenchido no campo \"Valor CR 13º Salário\" deve ser maior que 0 (zero).";
inline constexpr const char* kMsgPreenchaMesesRRA = "Preencha o campo \"Número de meses relativo a RRA\" para prosseguir.";
inline constexpr const char* kMsgPreenchaDescricaoRRA =
    "Preencha o campo \"Descr. Rend. Recebidos Acumuladamente-RRA\" para prosseguir.";
inline constexpr const char* kMsgSequenciaPreenchida = "O valor no campo \"Sequência\" deve permanecer preenchido";

// "O valor preenchido no campo \"<label>\"deve ser maior ou igual a 0 (zero)."
std::string MensagemNaoNegativo(const std::string& rotulo);

class TnRuvDMFuncProcessoTrabInfoCrIRRF : public TnDMTributoProcTrab {
 public:
  void DataModuleCreate() override;
  void ConfigurarTabela() override;
  void ValidarDado() override;
  void nClientDataSetChange(fw::TnField& campo) override;

 private:
  void AjustarAoLeiaute();
  void PreencherPagamento();
  void EsvaziarColunasDeOutraReceita();
  void ChecarNaoNegativos(std::initializer_list<const char*> campos);
  void ChecarParRRA();
};

class TnRuvDCFuncProcessoTrabInfoCrIRRF : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabInfoCrIRRF_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncProcessoTrabInfoCrIRRF_U
