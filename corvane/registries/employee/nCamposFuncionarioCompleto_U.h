#pragma once
// The field configuration of the complete registration
// (TnRuvDMFuncionarioINS): which fields of the row are enabled, required,
// visible or cleared, for the whole row or after one field changed.
//
// Reads the module's row, its state (an existing contract edited), the
// chosen contract type (TIPOCONTRATO, read once per code), the company's
// switches (global parameters, its payroll configuration) and the eSocial
// layout. Writes the fields' states and value lists; answers the contract
// type of the row and its kind.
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

inline constexpr const char* kMsgMesContribSindDezembro =
    "Funcionário Admitidos em Dezembro, permitido informar Mês Contribuição Sindical: Dezembro ou Janeiro";

class TnCamposFuncionarioCompleto {
 public:
  explicit TnCamposFuncionarioCompleto(TnRuvDMFuncionarioINS& dm) : dm_(dm) {}

  // ConfigurarCampo's rules, in their order (campo null: the whole row).
  void Configurar(fw::TnField* campo);
  // The named routines the field configuration runs and the reactions call
  // again for one field (campo null: the whole row).
  void ConfigurarCampoIntermitente(const fw::TnField* campo);
  void ConfigurarCampoCTPS(const fw::TnField* campo);
  void ConfigurarCamposEmpresa();
  void ConfigurarCamposTipoContrato();
  void ConfigurarMatriculaESocial();
  void ConfigurarCamposCaged();
  void ConfigurarSupervisorEstagio(const fw::TnField* campo);
  void ConfigurarCamposCategOrigem(const fw::TnField* campo);
  void ConfigurarCamposCedido(const fw::TnField* campo);
  void ConfigurarCadastraTreiCap();
  void ConfigurarCamposConselho();
  void ConfigurarCamposEstrangeiro();
  void ConfigurarCamposImposto();
  void HabilitaCamposLocalTrabalho();
  void ActiveRequiredIntermitente();
  void ProtegerChaveContrato(bool proteger);
  // "Recebido=2", or "Novo=0\nEnviado=1", or the three calculated ones.
  std::string TrocarNomesValores() const;
  bool DescrTipoJornadaEditavel() const;
  bool LimparDescrTipoJornada() const;
  // The first acquisition period after a contract-type or admission change.
  void ConfigurarPrimeiroPeriodoAquisitivo();
  // The chosen contract type (TIPOCONTRATO), read once per type code.
  const TnTipoContratoLido& TipoContratoDaLinha() const;
  // Its kind TipoContr ("01" .. "99"; empty without a type).
  std::string TipoContr() const;

 private:
  TnRuvDMFuncionarioINS& dm_;
  // A row is current (being typed or loaded): the rules read it.
  bool TemLinhaConfiguravel() const;
  // The rule groups of ConfigurarCampo, in its order (campo null: the row).
  void ConfigurarPagamento();
  void ConfigurarSwitchesTipoContrato();
  void ConfigurarValeTransporte();
  void ConfigurarMesContribuicaoSindical();
  void ConfigurarTaxaAssistencial();
  void ConfigurarDescricoes(const fw::TnField* campo);
  void ConfigurarContribuicaoSindicalAdmissao(const fw::TnField& campo);
  void ConfigurarDocumentos(const fw::TnField* campo);
  void ConfigurarAprendiz(const fw::TnField* campo);
  void ConfigurarPrazoDeterminado(const fw::TnField* campo);
  void ConfigurarTrabalhoTemporario();
  void ConfigurarHabilitacaoIntermitente();
  void ConfigurarEstagio();
  // A foreign worker outside the simplified layout gives the RNE.
  bool RNEExigidoPelaNacionalidade();
  // The STATUS values the situation offers; a status it does not offer is cleared.
  void TrocarListaStatus();
  // A chosen convocation dates the worker's call four days before it starts.
  void PreencherDataConvocacao();
  // The contract type last read, by its code.
  mutable std::optional<std::pair<int, TnTipoContratoLido>> tipoContratoLido_;
};

// The named statements of this unit, listed by the module's tail.
std::vector<fw::TnSQLDaUnidade> SQLsFuncionarioINSCampos();

}  // namespace corvane
