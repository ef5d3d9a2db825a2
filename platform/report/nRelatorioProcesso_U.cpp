#include "nRelatorioProcesso_U.h"

#include <algorithm>
#include <stdexcept>

#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace report {

using namespace fw;

void TnRelatorioProcesso::Executar() {
  TnDMPowerParam::Executar();
  documentos_ = GerarDocumentos();
}

void TnRelatorioProcesso::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  if (documentos_.empty()) {
    MsgTree(TnTipoMensagem::Informacao, kMsgRelatorioVazio);
    return;
  }
  for (const TnDocumentoRelatorio& d : documentos_)
    ArquivosOferecidos(Contexto()).Oferecer(d.nome, d.conteudo, d.tipo);
}

bool RelatorioPorNomeRegistrado(std::string_view nome) {
  return !nome.empty() && TnRegistroClasse::Processo().Registrada(nome);
}

bool ExecutarRelatorioPorNome(std::string_view nome, const TnParametrosRelatorio& parametros,
                              TnControleMensagem* arvore) {
  if (!RelatorioPorNomeRegistrado(nome)) return false;
  TnSubProcesso relatorio(nome);
  if (arvore) relatorio->SetMsgTreeLista(arvore);
  for (const auto& [alias, valor] : parametros) relatorio->SetControlValues(alias, valor);
  return relatorio->Processar();
}

TnActExecuteRelatorioDepoisProcesso::TnActExecuteRelatorioDepoisProcesso(
    std::string relatorio, std::vector<TnOrigemParametroRelatorio> mestre, std::vector<std::string> detalhe)
    : relatorio_(std::move(relatorio)), mestre_(std::move(mestre)), detalhe_(std::move(detalhe)) {
  if (mestre_.size() != detalhe_.size())
    throw std::invalid_argument("O relatório " + relatorio_ + " tem " + std::to_string(mestre_.size()) +
                                " valores para " + std::to_string(detalhe_.size()) + " parâmetros");
}

TnParametrosRelatorio TnActExecuteRelatorioDepoisProcesso::Parametros(const TnDMPowerParam& processo,
                                                                      const TnParametrosRelatorio& valores) const {
  TnParametrosRelatorio pares;
  pares.reserve(detalhe_.size());
  for (std::size_t i = 0; i < detalhe_.size(); ++i) {
    const auto dado = std::find_if(valores.begin(), valores.end(),
                                   [&](const auto& par) { return IguaisSemCaixa(par.first, detalhe_[i]); });
    pares.emplace_back(detalhe_[i], dado != valores.end() ? dado->second
                                    : mestre_[i].constante ? mestre_[i].texto
                                                           : processo.GetControlValues(mestre_[i].texto));
  }
  return pares;
}

bool TnActExecuteRelatorioDepoisProcesso::Executar(TnDMPowerParam& processo,
                                                   const TnParametrosRelatorio& valores) const {
  if (!habilitada_) return false;
  return ExecutarRelatorioPorNome(relatorio_, Parametros(processo, valores), &processo.Mensagens());
}

}  // namespace report
