#include "nRuvDMEstabAgencia_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

TnServicoDoBanco ServicoPadraoDoBanco(int codigoBanco) {
  switch (codigoBanco) {
    case 104: return {std::nullopt, "FOLHA PAGAMENTO"};
    case 237:
    case 275: return {3, nullptr};
    case 409: return {8, "CONTAS A PAGAR"};
    default: return {};
  }
}

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosEstabAgencia{.categoria = menu::kConfiguracoesFiliais,
                                           .caption = "Agências Bancárias das Filiais",
                                           .ordem = 70,
                                           .imageIndex = 101,
                                           .tabela = "ESTABAGENCIA",
                                           .sql = "SELECT T.* FROM ESTABAGENCIA T ORDER BY T.CODIGOEMPRESA, "
                                                  "T.CODIGOESTAB, T.CODIGOBANCO, T.NUMEROAGENCIA, T.NUMEROCONTA"};
constexpr TnFatosClasse kFatosConsultaEstabAgencia =
    ConsultaDe(kFatosEstabAgencia, {.categoria = menu::kConsultas,
                                    .caption = "Agências Bancárias das Filiais",
                                    .ordem = 5,
                                    .direito = TnDireitoClasse::NaoControlado,
                                    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOESTAB, T.CODIGOBANCO, T.NUMEROAGENCIA, "
                                           "T.NUMEROCONTA, T.DIGITOCONTA FROM ESTABAGENCIA T "
                                           "ORDER BY T.CODIGOBANCO, T.NUMEROAGENCIA, T.NUMEROCONTA"});
}  // namespace

// ---------------------------------------------------------------- editing module

void TnRuvDMEstabAgencia::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (campo.Nome() == "CODIGOBANCO" && nClientDataSet().EmEdicao()) ChecarConfigurarAutoValor(campo);
}

// The bank's values overwrite what the row held.
void TnRuvDMEstabAgencia::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao() || (campo && campo->Nome() != "CODIGOBANCO")) return;
  const TnField& banco = ds.FieldByName("CODIGOBANCO");
  if (banco.EhNulo()) return;
  const TnServicoDoBanco servico = ServicoPadraoDoBanco(banco.ComoInteger());
  if (servico.identificacao)
    ds.FieldByName("IDENTIFSERVICO").DefinirValor(static_cast<std::int16_t>(*servico.identificacao));
  if (servico.descricao) ds.FieldByName("DESCRTIPOSERV").DefinirValor(std::string(servico.descricao));
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCEstabAgencia::ConfigurarTabela() {
  TnDMConsultaDaEmpresa::ConfigurarTabela();
  TnClientDataSet& ds = nClientDataSet();
  ds.AddIndex("Agência e Conta", "CODIGOBANCO;NUMEROAGENCIA;NUMEROCONTA");
  ds.AddIndex("Filial", "CODIGOEMPRESA;CODIGOESTAB");
  ds.AddIndex("Filial e Banco", "CODIGOEMPRESA;CODIGOESTAB;CODIGOBANCO");
  ds.AddIndex("Banco e Agência", "CODIGOBANCO;NUMEROAGENCIA");
}

}  // namespace corvane

namespace nRuvDMEstabAgencia_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMEstabAgencia>(corvane::kFatosEstabAgencia),
                                   fw::Classe<corvane::TnRuvDCEstabAgencia>(corvane::kFatosConsultaEstabAgencia));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEstabAgencia_U
