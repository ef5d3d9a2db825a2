#include "nRuvDMImpXMLRelacao_U.h"

#include <algorithm>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

TnAction& CriarBotaoRelacao(TnDMClientDataSet& dm, std::string nome, std::string caption, std::string hint,
                            TnExecutarAction executar) {
  return dm.ActionsDataSet()
      .Adicionar(std::move(nome))
      .SetCaption(std::move(caption))
      .SetHint(std::move(hint))
      .SetSemMenu(true)
      .SetCriarHTTP(true)
      .SetControlaDireito(false)
      .SetOnExecute(std::move(executar));
}

void ManterTipoRelacionamento(TnField& campo) {
  TnField& tipo = campo.DataSet().FieldByName("TIPORELACIONAMENTO");
  const bool relacionado = !campo.EhNulo() && campo.Valor().ComoInteger() > 0;
  DefinirValorProtegido(tipo, relacionado ? TnValor(kTipoRelacionamentoManual) : TnValor());
}

void TnRuvDMImpXMLRelacao::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Insert, TnDataSetAction::Delete}, false);
  const std::vector<std::string> editaveis = CamposEditaveis();
  TnClientDataSet& ds = nClientDataSet();
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const std::string& nome = ds.Fields(i).Nome();
    const bool editavel = std::any_of(editaveis.begin(), editaveis.end(),
                                      [&](const std::string& c) { return IguaisSemCaixa(c, nome); });
    EdReadOnlyField(nome, !editavel);
  }
}

void TnRuvDMImpXMLRelacao::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  auto it = handlers_.find(campo.Nome());
  if (it != handlers_.end() && HandlerLigado(campo.Nome())) it->second(campo);
}

void TnRuvDMImpXMLRelacao::LigarHandler(std::string campo, TnHandlerCampo handler) {
  handlers_[std::move(campo)] = std::move(handler);
}

bool TnRuvDMImpXMLRelacao::HandlerLigado(std::string_view campo) const { return !desligados_.contains(campo); }

void TnRuvDMImpXMLRelacao::MudouCodigoFolha(TnField& campo) {
  TnHandlerDesligado desligado(*this, campo.Nome());
  ManterTipoRelacionamento(campo);
}

TnRuvDMImpXMLRelacao::TnHandlerDesligado::TnHandlerDesligado(TnRuvDMImpXMLRelacao& dm, std::string campo)
    : dm_(dm), campo_(std::move(campo)), ligado_(dm.HandlerLigado(campo_)) {
  dm_.desligados_.insert(campo_);
}

TnRuvDMImpXMLRelacao::TnHandlerDesligado::~TnHandlerDesligado() {
  if (ligado_) dm_.desligados_.erase(campo_);
}

}  // namespace corvane
