#include "nRuvAcoesCadastro_U.h"

#include "nMensagem_U.h"

namespace fw {

TnAction* AdicionarActionCadastro(TnActionList& lista, const std::string& classe, const TnDadosActionCadastro& dados,
                                  const TnExecutarAction& executar, const TnModulos& rodando) {
  if (!ModulosAtendem({kModuloFolha}, rodando)) return nullptr;
  TnAction& a = lista.Adicionar("act" + classe)
                    .SetCategoria(dados.categoria)
                    .SetCaption(dados.caption)
                    .SetOrdem(dados.ordem)
                    .SetClasseDM(classe)
                    .SetControlaDireito(dados.controlaDireito)
                    .SetOnExecute(executar);
  if (dados.direitoDe) a.SetSemMenu(true).SetCriarMenu(false).EmprestarDireitoDe(dados.direitoDe);
  return &a;
}

void ChecarCodigoEmpresa(const TnClientDataSet& ds) {
  const TnField& empresa = ds.FieldByName("CODIGOEMPRESA");
  if (empresa.EhNulo() || empresa.ComoInteger() < 1 || empresa.ComoInteger() > 9999)
    throw EnField("CODIGOEMPRESA", kMsgCodigoEmpresaInvalido);
}

}  // namespace fw
