#include "nCarregarCursoresEventos_U.h"

#include <algorithm>
#include <charconv>

#include "nEventoESocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

TneSocialCarregarCursoresEventos::TneSocialCarregarCursoresEventos(int codigoEmpresa, std::string_view codigoTransacao,
                                                                   const TnEventoESocial* evento) {
  const std::string_view texto = ApararEspacos(codigoTransacao);
  std::int64_t codigo = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), codigo);
  if (!evento || texto.empty() || erro != std::errc() || fim != texto.data() + texto.size()) return;
  filtrados_.emplace_back(codigoEmpresa, codigo, evento->GetNomeEvento());
}

void TneSocialCarregarCursoresEventos::MontarFiltros(const TnClientDataSet& dados, bool todasAsLinhas) {
  const TnField* empresa = dados.FindField("CODIGOEMPRESA");
  const TnField* transacao = dados.FindField("CODIGOESOCIALTRANSACAO");
  const TnField* evento = dados.FindField("EVENTO");
  if (!empresa || !transacao || !evento) return;
  const TnField* selecionado = todasAsLinhas ? nullptr : dados.FindField("SELECIONADO");
  for (int linha = 0; linha < dados.RecordCount(); ++linha) {
    if (selecionado && dados.Valor(linha, selecionado->Indice()).ComoString() != "1") continue;
    const std::string nome(ApararEspacos(dados.Valor(linha, evento->Indice()).ComoString()));
    if (nome.empty()) continue;
    filtrados_.emplace_back(static_cast<int>(dados.Valor(linha, empresa->Indice()).ComoInt64()),
                            dados.Valor(linha, transacao->Indice()).ComoInt64(), nome);
  }
}

void TneSocialCarregarCursoresEventos::Processar() {
  for (auto& chave : filtrados_)
    if (std::find(processados_.begin(), processados_.end(), chave) == processados_.end())
      processados_.push_back(std::move(chave));
  filtrados_.clear();
}

bool TneSocialCarregarCursoresEventos::ContemEventoFiltrado(int codigoEmpresa, std::int64_t codigoTransacao,
                                                            std::string_view evento) const {
  const TnChave chave{codigoEmpresa, codigoTransacao, std::string(ApararEspacos(evento))};
  return std::find(processados_.begin(), processados_.end(), chave) != processados_.end();
}

}  // namespace bookkeeping
