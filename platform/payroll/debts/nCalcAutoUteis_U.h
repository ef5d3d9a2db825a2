#pragma once
// The settings of an automated payroll run as its wizard pages see them. It
// reads CFGCALCAUTOINICIAL (one configuration: its code, profile and step
// list) and answers which steps a loaded configuration includes, the step
// list each profile starts with and which steps a profile may tick, and
// where a run writes its files (PASTAARQUIVOS, a folder below the base the
// installation sets). One per user context: what one person's wizard loaded
// never decides what another person's pages may edit. For the report
// settings of a step it reads the step's ticked reports and prepares the
// configuration's report row, with the portal's send types offered in it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class TnContextoHost;
class TnDMClientDataSet;
class TnFieldDefinicao;
}  // namespace fw

namespace payroll {

// The steps of a run, numbered as the step pages pass them; a step's key is
// what PASSOSEXECUCAO stores.
enum class TnPassoCalcAuto : int {
  Calculo = 1,
  GPS = 2,
  GuiasFederais = 3,
  Sindical = 4,
  SEFIP = 5,
  GerContabeis = 6,
  Holerite = 7,
  ExportSal = 8
};
inline constexpr int kQuantidadePassosCalcAuto = 8;
// "CALCULO", "GPS", "GUIASFED", "SINDICAL", "SEFIP", "GERCONTABEIS",
// "HOLERITE", "EXPORTSAL".
std::string_view ChavePassoCalcAuto(TnPassoCalcAuto passo);
// Every step key in order, joined by ";".
std::string TodosPassosCalcAuto();

// The profile of the partners' pay (Pró-Labore).
inline constexpr int kPerfilCalculoProLabore = 1;
// The step list a profile change writes; nullopt for a profile outside 1 to 5.
std::optional<std::string> PassosDoPerfil(int perfil);
// Whether the profile lets the step be ticked (any step under a profile
// outside 1 to 5).
bool PassoPermitidoNoPerfil(int perfil, TnPassoCalcAuto passo);

// PASTAARQUIVOS as typed: empty when it is a folder below the installation's
// base (relative, without "..", without a drive or a root), else why not.
std::string ErroPastaArquivosCalcAuto(std::string_view pasta);
// The installation's base of the runs' files: TAVIREL_PASTA_CALCAUTO, else
// "calcauto" below the working folder.
std::filesystem::path BasePastaArquivosCalcAuto();
// The folder a run writes into; std::invalid_argument for a folder the field
// refuses.
std::filesystem::path PastaArquivosCalcAuto(std::string_view pasta);

// The document portal's send types of published documents ("caption=value"
// items). The portal's transport is not part of this installation: without
// one registered no type loads and the pages behave as for a portal that
// cannot be reached. Nothing is sent anywhere.
class ITnTiposEnvioPortal {
 public:
  virtual ~ITnTiposEnvioPortal() = default;
  // The send types; throws when the portal cannot be reached.
  virtual std::vector<std::string> PegarTipos() = 0;
};

class TnRuvCalcAutoUteis {
 public:
  void SetPortal(std::shared_ptr<ITnTiposEnvioPortal> portal) { portal_ = std::move(portal); }
  // Whether a portal is set for the context (its types may still fail to load).
  bool UsaVanta() const { return static_cast<bool>(portal_); }
  // The portal's send types; none without a portal or when it fails, the
  // failure logged under the sender when one is given.
  std::vector<std::string> TiposEnvioVanta(std::string_view remetenteLog = {}) const;

  // Loads the configuration of the code; false (and nothing loaded) when
  // there is none.
  bool CarregarConfig(int codigo);
  void Descarregar();
  bool Carregada() const { return codigo_ != 0; }
  int CodigoConfig() const { return codigo_; }
  int PerfilCalculo() const { return perfil_; }
  const std::string& PassosExecucao() const { return passos_; }
  // Whether the loaded configuration includes the step.
  bool AtendeEtapa(TnPassoCalcAuto passo) const;

  // The step list of the Pró-Labore profile: no union guides, GPS, federal
  // guides nor SEFIP.
  static std::string GetEtapasDefault();
  static int GetPerfilCalculoProLabore() { return kPerfilCalculoProLabore; }
  // The tax a run's SEFIP step collects under (the monthly FGTS of the file,
  // which the SEFIP settings keep fixed).
  static std::string GetCodigoImpostoSEFIPDefault() { return "1000"; }
  static std::string GetVariacaoImpostoSEFIPDefault() { return "71"; }
  // The PIS on the payroll the federal guides of a Pró-Labore run collect.
  static std::string GetCodigoImpostoGuiasFederaisDefault() { return "8301"; }
  static std::string GetVariacaoImpostoGuiasFederaisDefault() { return "2"; }
  // The configuration's steps (keys, in order) whose settings row is missing.
  static std::vector<std::string> GetEtapasNaoConfiguradas(int codigo);

  // The reports ticked in a step's report column for the configuration, as
  // stored (values joined by ";"); empty without a row. The table is one of
  // the steps' settings tables (std::invalid_argument otherwise) and the
  // column a plain column name.
  static std::string GetRRSelecionado(std::string_view tabela, std::string_view coluna, int codigo);
  // Offers the portal's send types in the field's value list ("caption=value"
  // items); answers whether any loaded. A failure is logged under the sender
  // when one is given.
  bool AtribuirTiposVantaAoCampo(fw::TnFieldDefinicao& definicao, std::string_view remetenteLog = {}) const;
  // The report row of the loaded configuration in the module's dataset,
  // saved with its defaults when missing, left in edit; false (nothing
  // prepared) without a loaded configuration. The send type and the
  // automatic-sending fields name what the portal rule applies to.
  bool PreparCamposVanta(fw::TnDMClientDataSet& modulo, std::string_view campoCodigo, std::string_view campoTipoEnvio,
                         std::string_view campoEnvioAuto) const;

  // Whether the report's file holds a printed report: a PDF file with its
  // content. The run of a report that gave no document (or of one not
  // installed here) writes no file, so it has none.
  static bool ValidarArquivo(const std::filesystem::path& arquivo, std::string_view relatorio);

 private:
  std::shared_ptr<ITnTiposEnvioPortal> portal_;
  int codigo_ = 0;
  int perfil_ = 0;
  std::string passos_;
};

// The context's run settings (the current context without an argument).
TnRuvCalcAutoUteis& ControleCalcAutoUteis(fw::TnContextoHost& contexto);
TnRuvCalcAutoUteis& ControleCalcAutoUteis();

// Whether the ";"-joined list holds the key as one of its items.
bool ListaPassosContem(std::string_view lista, std::string_view chave);

}  // namespace payroll
