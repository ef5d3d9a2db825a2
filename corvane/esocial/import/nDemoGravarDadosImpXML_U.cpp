// The demo company's later imported alterations staged for review, as the
// person does it: "ATUALIZAR" in the import's work area, then each page of
// the "Gravar Dados" wizard shown. Alterations of admissions not written yet
// stage nothing; a second run stages nothing again.
#include "nDemoGravarDadosImpXML_U.h"

#include <string>
#include <vector>

#include "nRuvDMImpXMLGravar_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/engine/nDemoCalculo_U.h"

namespace corvane {

using namespace fw;

namespace {

struct TnPaginaDemo {
  const char* classe;
  const char* tabela;
  const char* caption;
};
constexpr TnPaginaDemo kPaginas[] = {{"TnRuvDMImpXMLCargoGravar", "IMPXMLCARGOGRAVAR", "Cargo - Histórico"},
                                     {"TnRuvDMImpXMLEscalaGravar", "IMPXMLESCALAGRAVAR", "Escala - Histórico"},
                                     {"TnRuvDMImpXMLSindicatoGravar", "IMPXMLSINDICATOGRAVAR", "Sindicato - Histórico"},
                                     {"TnRuvDMImpXMLSalarioGravar", "IMPXMLSALARIOGRAVAR", "Salário - Histórico"},
                                     {"TnRuvDMImpXMLAltFuncGravar", "IMPXMLALTFUNCGRAVAR", "Alt. Cadastral Funcionário"},
                                     {"TnRuvDMImpXMLAltDepGravar", "IMPXMLALTDEPGRAVAR", "Alt. Cadastral Dependente"}};

std::int64_t Linhas(TnDMConexao& conexao, const char* tabela) {
  auto ds = conexao.Abrir(std::string("SELECT COUNT(*) FROM ") + tabela + " WHERE CODIGOEMPRESA = 1");
  return ds->Fields(0).Valor().ComoInt64();
}

}  // namespace

std::string PrepararAlteracoesImpXMLDemonstracao(TnDMConexao& conexao) {
  auto prontas = conexao.Abrir("SELECT COUNT(*) FROM IMPXML WHERE CODIGOEMPRESA = 1 AND ADMISSAO = 4");
  if (prontas->Fields(0).Valor().ComoInt64() == 0) return {};
  TnEscopoRoteiro roteiro(TnContextoHost::Atual(), std::vector<std::string>{});
  payroll::SelecionarEmpresaDemonstracao();
  NoModuloTemporario<TnDMClientDataSet>("TnRuvDMImpXML",
                                        [](TnDMClientDataSet& dm) { ExecutarAcaoModulo(dm, "Atualizar"); });
  std::string feito;
  for (const TnPaginaDemo& p : kPaginas) {
    const std::int64_t antes = Linhas(conexao, p.tabela);
    NoModuloTemporario<TnRuvDMImpXMLGravar>(p.classe, [](TnRuvDMImpXMLGravar& pagina) { pagina.Show(); });
    if (const std::int64_t novas = Linhas(conexao, p.tabela) - antes; novas > 0)
      feito += std::string(p.caption) + ": " + std::to_string(novas) + " alteração(ões) preparada(s).\n";
  }
  if (!feito.empty()) feito.pop_back();
  return feito;
}

namespace {

// After the demo import, its relations and the write of its ready admission.
const TnRegistroPassoDemo kPassoDemoGravarDadosImpXML({.nome = "Alterações da importação XML de demonstração preparadas",
                                      .ordem = 69,
                                      .executar = PrepararAlteracoesImpXMLDemonstracao});

}  // namespace
}  // namespace corvane
