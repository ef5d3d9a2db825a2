#include "nRuvDMRelacaoGenerator_U.h"

#include <string_view>

#include "nRegistroClasse_U.h"

namespace fw {

namespace {

// Support tools: no rights of their own and no item in the web client.
void AdicionarAction(TnActionList& lista, std::string_view classe, std::string caption,
                     const TnExecutarAction& executar, const TnModulos& rodando) {
  if (!ModulosAtendem({kModuloFolha}, rodando)) return;
  lista.Adicionar("act" + std::string(classe))
      .SetCategoria(kCategoriaRelacaoGenerator)
      .SetCaption(std::move(caption))
      .SetClasseDM(std::string(classe))
      .SetControlaDireito(false)
      .SetCriarHTTP(false)
      .SetOnExecute(executar);
}

const TnMetaClasseDe<TnRuvDMRelacaoGenerator> kMetaDM("TnRuvDMRelacaoGenerator");
const TnMetaClasseDe<TnRuvDCRelacaoGenerator> kMetaDC("TnRuvDCRelacaoGenerator");

}  // namespace

std::string TnRuvDMRelacaoGenerator::TextoSQL() const {
  return "SELECT T.* FROM RELACAOGENERATOR T ORDER BY T.NOMETABELA, T.NOMEGENERATOR";
}

void TnRuvDMRelacaoGenerator::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                               const TnModulos& rodando) {
  AdicionarAction(lista, "TnRuvDMRelacaoGenerator", "Cadastro da Relação de Generators", executar, rodando);
}

void TnRuvDCRelacaoGenerator::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                               const TnModulos& rodando) {
  AdicionarAction(lista, "TnRuvDCRelacaoGenerator", "Consulta da Relação de Generators", executar, rodando);
}

}  // namespace fw

namespace nRuvDMRelacaoGenerator_U {

void Inicializar() { fw::nRegisterClasses({&fw::kMetaDM, &fw::kMetaDC}); }
void Finalizar() { fw::nUnRegisterClasses({&fw::kMetaDM, &fw::kMetaDC}); }

}  // namespace nRuvDMRelacaoGenerator_U
