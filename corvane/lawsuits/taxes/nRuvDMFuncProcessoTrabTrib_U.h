#pragma once
// A payment of a labour lawsuit (FUNCPROCESSOTRABTRIB), the head of the
// lawsuit's S-2501 taxes: each payment the agreement or sentence obliges the
// employer to make, with its workers (TnRuvDMFuncProcessoTrabTribCPF) as
// its detail. Saving a row records its S-2501 transaction through the
// eSocial base, keyed by the lawsuit, its sequence and the payment date,
// while the company is on S-1.1 or a later layout.
//
// Picking the lawsuit (NRPROCTRAB) fills its sequence (IDESEQTRAB): the
// one the picker typed when the header has it, else the header's first
// sequence of that number; an empty number clears it; the pair must be a
// header's (its lookup). The row's checks, after the base's:
//   a phasing date after the lawsuit's sentence (none: the zero date) is
//     told, and the save goes on;
//   the payment's month must not come before the month of the header's
//     sentence or conciliation (an empty conciliation never fails).
// The eSocial action is on only while the sentence is on or after the
// phasing date (after the set-up, each post and each scroll). The form's
// "Duplicar Tabela" opens the duplication process by name when it is
// installed, and nothing otherwise.
#include <string>

#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kMsgCompetenciaPagamento =
    "A competência de Pagamento deve ser igual ou posterior a data informada nos campos Data Sentença ou Data da "
    "Conciliação.";
inline constexpr const char* kClasseDuplicarTrabTrib = "TnRuvDPDuplicarTrabTrib";
inline constexpr const char* kAcaoDuplicarTabela = "DuplicarTabela";

class TnRuvDMFuncProcessoTrabTrib : public bookkeeping::TnDMClientDataSeteSocial {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  bool EventoHabilitado(int codigoEmpresa) override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetChange(fw::TnField& campo) override;

  // DTSENT of the first header row of the payment's lawsuit and sequence;
  // the zero date without a number, a row or a date.
  fw::TnData DataSentenca() const;
  // Whether the sentence is on or after the lawsuit phasing date of the
  // company's environment.
  bool SentencaNoFaseamento() const;
  void ValidarDataCompet();

 private:
  void PreencherSequencia();
  void AvisarFaseamento();
  void AtualizarAcaoGerarTransacao();
  void DuplicarTabela();
};

class TnRuvDCFuncProcessoTrabTrib : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabTrib_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncProcessoTrabTrib_U
