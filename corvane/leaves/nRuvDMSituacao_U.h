#pragma once
// Situation codes (SITUACAO): the situation a leave puts the worker in and
// the payroll, vacation and legal-report rules it follows. Codes up to 20 are
// the system's own (schema/oficial_situacoes.tbl): they keep their type and
// are never deleted; users add codes above 20. Every save drops the shared
// situation cursor, so every context reads the new rules.
#include <string_view>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgCodigoSituacaoMaior20 = "Código da Situação deverá ser maior que 20!";
inline constexpr const char* kMsgExcluirSituacaoAte20 = "Somente pode-se excluir Situações acima da Situação 20 !";

// The last of the system's own codes.
inline constexpr int kUltimaSituacaoSistema = 20;

// The standard length in days of a leave of the type ("16") with the eSocial
// motive: maternity 120 (CF art. 7 XVIII, CLT art. 392) or its 60-day
// extension (motive 43), marriage 3, bereavement 2 and blood donation 1 (CLT
// art. 473), paternity 5 (ADCT art. 10 §1); 0 for anything else.
int DiasAfastamentoPadrao(std::string_view tipoSit, int motivoAfastamento);

// The report the form prints, when installed.
inline constexpr const char* kRelatorioSituacao = "nruvRRSituacao";

class TnRuvDMSituacao : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetAfterApplyUpdates() override;

 private:
  void CalcularDiasAfastamento();
};

class TnRuvDCSituacao : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMSituacao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMSituacao_U
