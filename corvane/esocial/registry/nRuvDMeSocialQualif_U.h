#pragma once
// The results of the cadastral qualification of persons (ESOCIALQUALIF) and
// of third parties (ESOCIALQUALIFTERC): one row per person and date, written
// by the online qualification; here they are looked at, changed or deleted.
// A company sees the rows of every person with a contract in it; third
// parties' rows are the same for every company.
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/modules/nCoresGrade_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

// The seventeen result-code columns, in the tables' order.
inline constexpr std::string_view kCamposCodigoQualif[] = {
    "CODNISINV",        "CODCPFINV",       "CODNOMEINV",  "CODDNINV",        "CODCNISNIS",     "CODCNISDN",
    "CODCNISOBITO",     "CODCNISCPF",      "CODCNISCPFNAOINF", "CODCPFNAOCONSTA", "CODCPFNULO", "CODCPFCANCELADO",
    "CODCPFSUSPENSO",   "CODCPFDN",        "CODCPFNOME",  "CODORIENTACAOCPF", "CODORIENTACAONIS"};

// The colour of a result code: "green" for the first value of the field's
// list (no divergence), "red" for any other; empty for a field without a
// list or a null value.
std::string CorCodigoQualif(fw::TnDMClientDataSet& dm, std::string_view campo, const fw::TnValor& valor);

// The company selection by contract: the condition on the company becomes
// "the person has a contract in it"; nullopt for any other selection name.
std::optional<std::string> CondicaoEmpresaPorContrato(const fw::TnNomeSelecao& nome, const std::string& alias);

// What the two result registries share: the status is shown and not typed,
// and a row is red when any of its codes reports a divergence.
class TnDMResultadoQualif : public fw::TnDMClientDataSet, public fw::ITnCoresGrade {
 public:
  void DepoisConfigurar() override;
  std::string CorDaLinha(int linha) const override;
};

// The menu items of the two result registries show only with the hidden
// eSocial items (nRuvEsocialOcultos_U.h).
class TnRuvDMeSocialQualif : public TnDMResultadoQualif {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos& rodando);
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
};

class TnRuvDCeSocialQualif : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
};

class TnRuvDMeSocialQualifTerc : public TnDMResultadoQualif {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos& rodando);
};
class TnRuvDCeSocialQualifTerc : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMeSocialQualif_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialQualif_U
