#pragma once
// The preliminary admission (S-2190) in the complete registration
// (TnRuvDMFuncionarioINS): offered and taken over when the CPF or the
// admission is typed, checked against the row before posting, and its
// exclusion (S-3000) recorded when the person confirms data differing from
// what was sent.
//
// Reads the company's preliminary admissions (CONTRATOPRELIMINAR), the
// eSocial transactions sent for them and the module's row. Writes the row
// (what the preliminary admission holds) and the module's state (the CPF
// taken over, the exclusion found due and whether it was recorded).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "nRuvGravacaoContrato_U.h"

namespace corvane {

class TnRuvDMFuncionarioINS;

class TnPreliminarFuncionarioCompleto {
 public:
  explicit TnPreliminarFuncionarioCompleto(TnRuvDMFuncionarioINS& dm) : dm_(dm) {}

  // The questions and the refusal of the preliminary admission's import and check.
  static constexpr const char* kPerguntaImportarPreliminar =
      "Identificamos um cadastro preliminar para este CPF! Deseja importar?";
  static constexpr const char* kPerguntaDivergenciaPreliminar =
      "Foi enviado para o Ambiente do eSocial um cadastro preliminar para este CPF, com dados divergentes: \r\n\r\n";
  static constexpr const char* kPerguntaConfirmaRetificacao = "Confirma a retificação?";
  static constexpr const char* kPerguntaForaDoPrazo =
      "O envio desta admissão pode estar sendo enviado fora do prazo.\r\nConfirma a exclusão?";
  static constexpr const char* kMsgMesmosDadosPreliminar =
      "Informe as mesmas informações existentes no Cadastro Preliminar. \r\nApós o envio do S-2200 deste "
      "funcionário, havendo necessidade, está informação poderá ser retificada no menu: \r\nFuncionários / Cadastros "
      "/ Retificação de Dados Cadastrais.";
  // The check before posting found the sent preliminary admission differing
  // in what identifies the worker and the person confirmed: its exclusion
  // (S-3000) is due. The save records it, in its own transaction, with
  // ExcluirContratoPreliminar.
  bool ExclusaoPreliminarPendente() const;
  // Records the S-3000 exclusion of the processed S-2190 transactions of the
  // preliminary admission the check found (nothing when none is due); true
  // when one was recorded, which leaves the preliminary admission not
  // integrated (ExcluiuContratoPreliminar).
  bool ExcluirContratoPreliminar();
  // The CPF's preliminary admission went to eSocial on a layout before the
  // simplified one (no registration number nor contract in it).
  bool PreliminarEnviadoLeiauteAntigo(int codigoEmpresa, const std::string& cpf) const;
  // Offers the CPF's preliminary admission (S-2190) and takes it over.
  void ImportarCadastroPreliminar();
  // The row against the preliminary admission it took over, before posting.
  void ChecarDivergenciaPreliminar();

 private:
  TnRuvDMFuncionarioINS& dm_;
  // NOMEFUNCGRAVA, DATANASC or DATAADM still empty: a preliminary admission
  // may fill them.
  bool FaltamDadosBasicos() const;
};

// The named statements of this unit, listed by the module's tail.
std::vector<fw::TnSQLDaUnidade> SQLsFuncionarioINSPreliminar();

// The row (NOMEFUNCGRAVA, DATANASC, DATAADM, MATRICULAESOCIAL,
// CODIGOFUNCCONTR, CODIGOTIPOCONTR, CATEGESOCIAL, ...) against the
// preliminary admission sent (TnSQLeSocialS2190::PegarSqlCadastroPreliminar),
// one "\r\n"-led block per difference ("Nome Cadastro: ... \r\nNome
// Preliminar: ...\r\n"), empty when they agree. What identifies the
// worker: the name (with comNome), birth and admission, and on the
// simplified layout registration, contract, type and category; a type or
// category the sending lacks is no difference.
std::string DiferencasIdentificacaoPreliminar(const fw::TnClientDataSet& tela, const fw::TnClientDataSet& enviado,
                                              bool simplificado, bool comNome);
// The contract's terms: experience and extension days, fact, job title,
// salary type and amount ("R$ #,##0.00"); what the sending lacks is none.
std::string DiferencasContratoPreliminar(const fw::TnClientDataSet& tela, const fw::TnClientDataSet& enviado);

}  // namespace corvane
