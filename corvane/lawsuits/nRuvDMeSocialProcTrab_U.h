#pragma once
// The labour-lawsuit header (ESOCIALPROCTRAB): one row per lawsuit, worker
// (CPF) and sequence, the master of the worker's contracts in the lawsuit
// (TnRuvDMProcTrabInfoContrato). Saving a row records its S-2500
// transaction through the eSocial base, while the company is on S-1.1 or a
// later layout. The eSocial work area's "Cadastro de Processos" opens it; it
// has no main-menu item of its own.
//
// The row's checks, after the base's, in this order:
//   sequence 1 of the lawsuit and CPF exists before any other;
//   a company still before S-1.2 sends sentences up to 31/12/2023
//     (31/12/2022 in environment 2, restricted production);
//   a sentence before the lawsuit phasing date is told once (the save goes
//     on), and the calendar must cover it;
//   the process number has 20 digits for origin 1 and 15 for origin 2, and
//     nothing but digits;
//   no birth, sentence or conciliation date after today;
//   the union's CNPJ is valid;
//   a direct responsible by CPF is neither the worker nor an establishment
//     of the active company registered by CPF.
// The eSocial action is on only while the sentence is on or after the
// lawsuit phasing date (after each post, each scroll and the set-up).
#include <string>
#include <string_view>

#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"

namespace corvane {

inline constexpr const char* kClasseProcTrab = "TnRuvDMeSocialProcTrab";
inline constexpr const char* kChaveProcTrab = "CODIGOEMPRESA;NRPROCTRAB;CPFTRAB;IDESEQTRAB";

inline constexpr const char* kMsgSequenciaUmAntes = "A sequência 1 deve ser cadastrada antes das demais.";
inline constexpr const char* kMsgSentencaLeiaute12 =
    "Evento S-2500 a partir da compentência 01/2024, deve ser enviado exclusivamente no leiaute 1.2 do eSocial.";
inline constexpr const char* kMsgSentencaAntesFaseamento =
    "Processos trabalhistas cadastrados com data de sentença anterior a %s não serão gerados para o eSocial.";
inline constexpr const char* kMsgSentencaInvalida = "Data da sentença inválida para envio eSocial. Verifique!";
inline constexpr const char* kMsgProcessoOrigem1 =
    "Para origem = [1] deve ser um processo judicial válido, com 20 (vinte) algarismos.";
inline constexpr const char* kMsgProcessoOrigem2 =
    "Para origem = [2] o número do processo deve possuir 15 (quinze) algarismos.";
inline constexpr const char* kMsgDataFutura = "%s deve ser igual ou anterior à data atual.";
inline constexpr const char* kMsgInvalido = "%s inválido!";
inline constexpr const char* kMsgCPFResponsavel = "CPF informado deve ser diferente do CPF do Trabalhador/Empregador";

// The company's dependants of kind "01" on contracts whose person has the
// CPF (typed with or without its mask).
bool ExisteDependentesProcTrab(int codigoEmpresa, std::string_view cpf);

class TnRuvDMeSocialProcTrab : public bookkeeping::TnDMClientDataSeteSocial {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  bool EventoHabilitado(int codigoEmpresa) override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetAfterScroll() override;

  // ---- Published operations.
  // The header imports no dependants: false, and nothing changes.
  bool ImportarDependentes(int codigoEmpresa, std::string_view nrProcTrab, std::string_view cpfTrab, int ideSeqTrab);
  bool ExisteDependentes(int codigoEmpresa, std::string_view cpfTrab) const;
  // The member "CODIGOEMPRESA" of the JSON object (0 when missing): whether
  // that company is not yet on S-1.2 (VALIDARDATACONVIVENCIAPROCTRAB).
  static bool ValidarDataConvivenciaProcTrabCloud(std::string_view parametros);

  // Whether the current row's sentence is on or after the lawsuit phasing
  // date of the company's environment.
  bool SentencaNoFaseamento() const;

 private:
  void ChecarSequencia();
  void ChecarLeiauteSentenca();
  void AvisarEChecarFaseamento();
  void ChecarNumeroProcesso();
  void ChecarDatasFuturas();
  void ChecarCNPJSindicato();
  void ChecarResponsavelDireto();
  void AtualizarAcaoGerarTransacao();
};

// The lawsuits and workers to pick from (the S-2501 rows name them); its
// columns sit on the page "Informações do processo".
class TnRuvDCeSocialProcTrab : public fw::TnDMConsulta {
 public:
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMeSocialProcTrab_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialProcTrab_U
