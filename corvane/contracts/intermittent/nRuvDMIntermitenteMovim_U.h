#pragma once
// The pay items typed for an intermittent receipt (INTERMITENTEMOVIM), which
// the engine takes into the receipt's calculation: per item (numbered in
// SEQ) a reference or a value, a teacher's class type and a beneficiary.
// It opens as the receipt's "Movimento" window, keyed by the receipt (whose
// calculation type and sequence are always 1), with the edit lock the
// receipt decides.
//
// The item opens reference or value (nEntradaEventoIntermitente_U) and the
// beneficiary. The class type shows when the company calculates teachers
// (gUtilCalcProf "1") and is required when the worker has a teacher
// contract meeting the competence's month (the teacher check,
// "IntermitenteMovim01", bound by name: begun by the month's last day and
// not ended before its first, status 1, 2, 5 or 6).
//
// Saving checks, in order: company, item, contract and convocation
// positive; a new row repeating a stored item of the receipt's contract,
// convocation and competence with the same class type (an empty class type
// matching every one; an edited row is not checked); the item active for
// the company; the insertion limit; the item's eSocial rubric in force at the
// competence. Every row saved here is of origin 2 (typed).
//
// An hours item's reference is kept in minutes, as the engine reads it with
// the receipt's variable entries, typed as the item's mask reads hours
// ("8:30" eight hours thirty; "8,30" so too, or eight hours and thirty
// hundredths where the company counts centesimal hours) and shown as time.
#include <memory>
#include <string>
#include <string_view>

#include "nEntradaEventoIntermitente_U.h"
#include "corvane/payitems/nRegrasGradeLancamento_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/payroll/rules/nReferenciaHoras_U.h"

namespace corvane {

inline constexpr const char* kCaptionIntermitenteMovim = "Movimento de Intermitente";
inline constexpr const char* kSQLIntermitenteMovimProfessor = "IntermitenteMovim01";
inline constexpr const char* kSQLIntermitenteMovimDuplicado = "IntermitenteMovim02";

// With kMsgEmpresaInvalida (frame) and kMsgResilicaoMovimDuplicado.
inline constexpr const char* kMsgIntermitenteEventoInvalido = "Código do Evento Inválido!";
inline constexpr const char* kMsgIntermitenteContratoInvalido = "Código de Contrato Inválido!";
inline constexpr const char* kMsgIntermitenteConvocacaoInvalida = "Código de Convocação Inválido!";

// The eSocial rubric of the row's item in force at the row's competence,
// named by the competence field's label (the movement and the variable
// entries).
void ChecarRubricaIntermitente(fw::TnDMClientDataSet& dm);

class TnRuvDMIntermitenteMovim : public fw::TnDMClientDataSet, public payroll::TnTextosReferenciaHoras {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetBeforeInsert() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntEnter(fw::TnField& campo) override;
  bool nClientDataSetSetText(fw::TnField& campo, std::string_view texto) override;

  // Whether the worker has a teacher contract meeting the row's competence
  // month (always false while the company does not calculate teachers).
  bool ContratoProfessorNaCompetencia();
  // The desktop grid's column the person stands on.
  const std::string& CampoFoco() const { return entrada_.CampoFoco(); }

 private:
  void ConfigurarTipoAula();
  bool ExisteRegistroDuplicado();
  static void ChecarPositivo(int valor, const char* campo, const char* mensagem);

  TnRegrasGradeLancamento regras_{*this};
  TnEntradaEventoIntermitente entrada_{*this, false};
  std::unique_ptr<fw::TnClientDataSet> cProfessor_, cDuplicado_;
};

class TnRuvDCIntermitenteMovim : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMIntermitenteMovim_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMIntermitenteMovim_U
