#include "nRuvDMRelacaoGenerator_U.h"

#include "nCategoriasMenu_U.h"
#include "nUnidadeModulo_U.h"

namespace fw {

// ---------------------------------------------------------------- class facts

namespace {

constexpr TnFatosClasse kFatosRelacaoGenerator{
    .categoria = menu::kCorrecao,
    .caption = "Cadastro da Relação de Generators",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "RELACAOGENERATOR",
    .sql = "SELECT T.* FROM RELACAOGENERATOR T ORDER BY T.NOMETABELA, T.NOMEGENERATOR"};
constexpr TnFatosClasse kFatosConsultaRelacaoGenerator =
    ConsultaDe(kFatosRelacaoGenerator, {.categoria = menu::kCorrecao,
                                        .caption = "Consulta da Relação de Generators",
                                        .direito = TnDireitoClasse::NaoControlado});

template <class T>
void AdicionarForaDaWeb(TnActionList& lista, const TnFatosClasse& fatos, const TnExecutarAction& executar,
                        const TnModulos& rodando) {
  if (TnAction* a = AdicionarActionDaClasse(lista, NomeDoTipo<T>(), fatos, executar, rodando)) a->SetCriarHTTP(false);
}

}  // namespace

void TnRuvDMRelacaoGenerator::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                               const TnModulos& rodando) {
  AdicionarForaDaWeb<TnRuvDMRelacaoGenerator>(lista, kFatosRelacaoGenerator, executar, rodando);
}

void TnRuvDCRelacaoGenerator::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                               const TnModulos& rodando) {
  AdicionarForaDaWeb<TnRuvDCRelacaoGenerator>(lista, kFatosConsultaRelacaoGenerator, executar, rodando);
}

}  // namespace fw

namespace nRuvDMRelacaoGenerator_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<fw::TnRuvDMRelacaoGenerator>(fw::kFatosRelacaoGenerator),
                                   fw::Classe<fw::TnRuvDCRelacaoGenerator>(fw::kFatosConsultaRelacaoGenerator));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRelacaoGenerator_U
