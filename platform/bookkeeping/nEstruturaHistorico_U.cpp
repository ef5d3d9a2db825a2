#include "nEstruturaHistorico_U.h"

#include <algorithm>

#include "nCatalogoEventos_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

bool TerminaEmHS(std::string_view nome) {
  return nome.size() > 2 && IguaisSemCaixa(nome.substr(nome.size() - 2), "HS");
}

bool TemColunasHistorico(const TnTabelaDef& tabela) {
  return tabela.colunas.size() > 2 && IguaisSemCaixa(tabela.colunas[0].nome, "SEQHISTORICO") &&
         IguaisSemCaixa(tabela.colunas[1].nome, "OPERACAO");
}

std::vector<TnDependenciaTabela> MontarDependencias() {
  std::vector<TnDependenciaTabela> lista;
  for (const TnEventoCatalogo& e : CatalogoEventos()) {
    if (e.tabelas.size() < 2) continue;
    const std::string origem = EmMaiusculas(e.tabelas.front());
    for (std::size_t i = 1; i < e.tabelas.size(); ++i) {
      TnDependenciaTabela d{origem, EmMaiusculas(e.tabelas[i])};
      const bool repetida = std::any_of(lista.begin(), lista.end(), [&](const TnDependenciaTabela& x) {
        return x.origem == d.origem && x.tabela == d.tabela;
      });
      if (!repetida) lista.push_back(std::move(d));
    }
  }
  return lista;
}

}  // namespace

std::vector<std::string> PegarTabelasHistorico() {
  std::vector<std::string> nomes;
  for (const TnTabelaDef& t : TnDicionario::Instancia()->Tabelas())
    if (TerminaEmHS(t.nome) && TemColunasHistorico(t)) nomes.push_back(EmMaiusculas(t.nome));
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

bool EhTabelaHistorico(std::string_view nome) {
  const std::string procurado = EmMaiusculas(ApararEspacos(nome));
  for (const std::string& t : PegarTabelasHistorico())
    if (t == procurado) return true;
  return false;
}

const std::vector<TnDependenciaTabela>& TabelasDependentes() {
  static const std::vector<TnDependenciaTabela> lista = MontarDependencias();
  return lista;
}

bool TemRelacaoTabelaOrigem(const TnDependenciaTabela& dependencia, std::string_view tabela) {
  return IguaisSemCaixa(dependencia.origem, ApararEspacos(tabela));
}

}  // namespace bookkeeping
