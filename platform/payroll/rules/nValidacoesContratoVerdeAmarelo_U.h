#pragma once
// The rules of the Verde e Amarelo contract (eSocial categories 107 and
// 108): admissions from 01/01/2020 to 31/12/2022, workers from eighteen to
// twenty-nine years old at the admission, a term of at most twenty-four
// months that must be given, and a readmission at least 181 days after an
// earlier such contract ended; a first job, whose earlier contracts in the
// base are only of the exceptions (apprenticeship, intermittent work, an
// experience contract ended within its term, another Verde e Amarelo
// contract). Each answer reads only what it was given.
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace payroll {

// The eSocial categories of the Verde e Amarelo contract: without and with
// the monthly advance of the FGTS termination fine.
inline constexpr int kCategoriaVerdeAmareloSemAntecipacao = 107;
inline constexpr int kCategoriaVerdeAmareloComAntecipacao = 108;
constexpr bool EhCategoriaVerdeAmarelo(int categoria) {
  return categoria == kCategoriaVerdeAmareloSemAntecipacao || categoria == kCategoriaVerdeAmareloComAntecipacao;
}

// Shown by the checker when the worker still holds another contract.
inline constexpr const char* kMsgVerdeAmareloAtivoEmExperiencia =
    "Atenção - Este CPF encontra-se Ativo, em Contrato de Experiência, na Empresa.: ";
inline constexpr const char* kMsgVerdeAmareloAtivo = "Atenção - Este CPF encontra-se Ativo na Empresa.: ";
inline constexpr const char* kMsgVerdeAmareloFimAtivo =
    "\r\nNão é possível incluí-lo na Modalidade de Contrato Verde Amarelo.";

// Another contract of the worker's CPF, in any company of the base.
struct TnOutroContratoCPF {
  int empresa = 0;
  int contrato = 0;
  int categoria = 0;
  fw::TnData admissao;
  std::optional<fw::TnData> demissao;
  int diasExperiencia = 0;   // the term and its prorogation
  bool transferido = false;  // came in by a transfer from another employer
};

class TnValidacoesContratoVerdeAmarelo {
 public:
  void SetEmpresa(int empresa) { empresa_ = empresa; }
  void SetOutrosContratos(std::vector<TnOutroContratoCPF> contratos) { outros_ = std::move(contratos); }
  void SetCategoriaEsocial(int categoria) { categoria_ = categoria; }
  void SetDataAdmissao(fw::TnData data) { admissao_ = data; }
  void SetDataNascimento(std::optional<fw::TnData> data) { nascimento_ = data; }
  void SetDiaContrExp(int dias) { diasContrato_ = dias; }
  void SetDiaProrrogContrExp(int dias) { diasProrrogacao_ = dias; }
  // The termination of the worker's earlier Verde e Amarelo contract, when
  // one was found and ended.
  void SetDataDemissaoContratoAnterior(std::optional<fw::TnData> data) { demissaoAnterior_ = data; }

  bool EhCategoriaContratoVerdeAmarelo() const { return EhCategoriaVerdeAmarelo(categoria_); }
  // True when the admission lies in the modality's period.
  bool ValidarCategoriaEPeriodoContratoVerdeAmarelo() const;
  // True when the worker's age at the admission is out of 18..29 (unknown
  // birth date: not refused here).
  bool ValidarCategoriaPeriodoIdadeContratoVerdeAmarelo() const;
  // True when the term and its prorogation run past twenty-four months.
  bool ValidarPrazoContratoVerdeAmarelo() const;
  // True when a term was given.
  bool InformouPrazoContratoVerdeAmarelo() const { return diasContrato_ + diasProrrogacao_ > 0; }
  // True when the earlier contract ended less than 181 days before the admission.
  bool PossuiContratoEncerradoMenor180Dias() const;

  // True when no earlier contract but the exceptions was a job (transferred
  // contracts are asked apart).
  bool GetCTVAPrimeiroEmprego() const;
  // True when the worker is still in the experience term of a contract of
  // this company; EmpresaEncontrada keeps it.
  bool PossuiAdmisaoMesmaEmpresaSemRescisao();
  // The categories, ascending and ", "-joined, of the worker's contracts of
  // other than employee categories; empty when none.
  std::string PossuiCPFEmNaoEmpregados() const;
  // True when the worker is still in the experience term of a contract of
  // another company; EmpresaEncontrada keeps it.
  bool ExisteCPFAtivoOutrosContratoEmExperiencia(int empresa);
  // True when the worker holds any other running contract, in this company
  // or another; EmpresaEncontrada keeps it.
  bool ExisteCPFAtivoOutrosContrato();
  // The categories of the worker's transferred contracts, whose history the
  // first-job rule cannot see; empty when none.
  std::string ExisteCPFPrimeiroEmpregoComContratoMigrado() const;
  int EmpresaEncontrada() const { return empresaEncontrada_; }
  // The message of the last found running contract.
  std::string MensagemContratoAtivo(bool emExperiencia) const;

 private:
  bool Ativo(const TnOutroContratoCPF& c) const;
  bool EmExperiencia(const TnOutroContratoCPF& c) const;
  int empresa_ = 0;
  std::vector<TnOutroContratoCPF> outros_;
  int empresaEncontrada_ = 0;
  int categoria_ = 0;
  fw::TnData admissao_;
  std::optional<fw::TnData> nascimento_;
  int diasContrato_ = 0;
  int diasProrrogacao_ = 0;
  std::optional<fw::TnData> demissaoAnterior_;
};

}  // namespace payroll
