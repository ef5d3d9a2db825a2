#include "nTotaisPorEvento_U.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nDescricoesLookup_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

using namespace fw;

namespace {

struct TnSomaEvento {
  int qtde = 0;
  TnDecimal valor;
};

// The list's rows, summed from the screen's rows each time they are asked for.
class TnTotaisPorEvento {
 public:
  explicit TnTotaisPorEvento(TnDMClientDataSet& dm) : dm_(dm) {
    totais_.AdicionarCampo("CODIGOEVENTO", {TnTipoCampo::Integer});
    totais_.AdicionarCampo("DESCREVENTO", {TnTipoCampo::String, 100});
    totais_.AdicionarCampo("QTDE", {TnTipoCampo::Integer});
    totais_.AdicionarCampo("VALOR", {TnTipoCampo::String, 30});
    totais_.CreateDataSet();
  }

  TnClientDataSet* Somar() {
    totais_.EsvaziarLinhas();
    const TnClientDataSet& ds = dm_.nClientDataSet();
    const TnField* evento = ds.FindField("CODIGOEVENTO");
    const TnField* valor = ds.FindField("VALOREVENTO");
    if (!ds.Active() || !evento || !valor) return nullptr;
    const TnField* descricao = ds.FindField("DESCREVENTO");
    std::map<int, TnSomaEvento> somas;
    for (int linha = 0; linha < ds.RecordCount(); ++linha) {
      const TnValor codigo = ds.Valor(linha, evento->Indice());
      if (codigo.EhNulo()) continue;
      TnSomaEvento& soma = somas[codigo.ComoInteger()];
      ++soma.qtde;
      if (const TnValor v = ds.Valor(linha, valor->Indice()); !v.EhNulo()) soma.valor = soma.valor + v.ComoDecimal();
      if (descricao && !descricoes_.contains(codigo.ComoInteger()))
        descricoes_[codigo.ComoInteger()] = ds.Valor(linha, descricao->Indice()).ParaTexto();
    }
    if (!descricao) BuscarDescricoes(somas);
    for (const auto& [codigo, soma] : somas)
      totais_.AdicionarLinha(
          {TnValor(codigo), TnValor(descricoes_[codigo]), TnValor(soma.qtde), TnValor(soma.valor.ParaTextoBR(2))});
    return &totais_;
  }

 private:
  // The pay items not described yet, by the lookup of CODIGOEVENTO, all at
  // once; a lookup that cannot open now leaves them without one.
  void BuscarDescricoes(const std::map<int, TnSomaEvento>& somas) {
    std::vector<int> codigos;
    std::vector<TnValores> chaves;
    for (const auto& item : somas)
      if (!descricoes_.contains(item.first)) {
        codigos.push_back(item.first);
        chaves.push_back({TnValor(item.first)});
      }
    if (chaves.empty() || !TemDescricaoLookup(dm_, dm_.nClientDataSet().FieldByName("CODIGOEVENTO"))) return;
    std::vector<TnValores> achados;
    try {
      achados = dm_.EdFindValuesDataSetLookup("CODIGOEVENTO", chaves);
    } catch (const std::exception&) {
      return;
    }
    for (std::size_t i = 0; i < codigos.size() && i < achados.size(); ++i)
      descricoes_[codigos[i]] = TextoDescricaoLookup(achados[i]);
  }

  TnDMClientDataSet& dm_;
  TnClientDataSet totais_;
  std::map<int, std::string> descricoes_;
};

}  // namespace

void OferecerTotaisPorEvento(TnDMClientDataSet& dm) {
  auto totais = std::make_shared<TnTotaisPorEvento>(dm);
  OferecerListaFormulario(dm, {.nome = kListaTotaisPorEvento,
                               .legenda = kLegendaTotaisPorEvento,
                               .colunas = {{"CODIGOEVENTO", kLegendaTotaisEvento},
                                           {"DESCREVENTO", kLegendaTotaisDescricao},
                                           {"QTDE", kLegendaTotaisQtde},
                                           {"VALOR", kLegendaTotaisValor}},
                               .dados = [totais] { return totais->Somar(); }});
}

}  // namespace corvane
