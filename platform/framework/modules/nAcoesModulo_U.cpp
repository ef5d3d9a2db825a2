/*
 * Lists, finds and runs the tool buttons a module has beside the standard dataset actions, and
 * moves the module to the one row that given field values identify. AcaoDoModulo searches the list
 * AcoesDoModulo has just refreshed and filtered, and ExecutarAcaoModulo runs the result on the
 * current row. A caller that means a particular row therefore calls LocalizarRegistroUnico first.
 */
#include "nAcoesModulo_U.h"

#include <algorithm>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "nDMClientDataSet_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

bool EhDataSetAction(const TnAction& acao) {
  for (TnDataSetAction a : {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Delete,
                            TnDataSetAction::Post})
    if (IguaisSemCaixa(acao.Nome(), NomeDataSetAction(a))) return true;
  return false;
}

std::string TextoPares(const TnParesCampo& pares) {
  std::string s;
  for (const auto& [c, v] : pares) s += " " + c + "=" + v;
  return s;
}

}  // namespace

std::vector<TnAction*> AcoesDoModulo(TnDMClientDataSet& dm) {
  // The refresh must come first: visibility is read just below, and ExecutarAcaoModulo relies on
  // the enabled state it leaves.
  dm.AtualizarAcoesModulo();
  std::vector<TnAction*> acoes;
  for (TnAction& acao : dm.ActionsDataSet())
    if (!EhDataSetAction(acao) && acao.Visible()) acoes.push_back(&acao);
  return acoes;
}

TnAction& AcaoDoModulo(TnDMClientDataSet& dm, std::string_view nome) {
  // The prefix is recognised in any case and added when absent: "UpSeqProcessDet" is searched as
  // "actUpSeqProcessDet", and "ACTUpSeqProcessDet" is used as it stands.
  const bool temAct = EmMaiusculas(nome).rfind("ACT", 0) == 0;
  const std::string comAct = temAct ? std::string(nome) : "act" + std::string(nome);
  const std::vector<TnAction*> acoes = AcoesDoModulo(dm);
  for (TnAction* acao : acoes)
    if (IguaisSemCaixa(acao->Nome(), comAct)) return *acao;
  // A form's own action, named "nAct" + its tool button's name.
  if (!temAct)
    for (TnAction* acao : acoes)
      if (IguaisSemCaixa(acao->Nome(), "actnAct" + std::string(nome))) return *acao;
  std::string nomes;
  for (TnAction* acao : acoes) nomes += (nomes.empty() ? "" : ", ") + acao->Nome();
  const std::string quais = nomes.empty() ? " (o cadastro não tem ações próprias)" : " (ações: " + nomes + ")";
  throw EAcaoModuloDesconhecida("Ação desconhecida em " + dm.NomeClasse() + ": " + std::string(nome) + quais);
}

void ExecutarAcaoModulo(TnDMClientDataSet& dm, std::string_view nome) {
  TnAction& acao = AcaoDoModulo(dm, nome);
  const std::string& legenda = acao.Caption().empty() ? acao.Nome() : acao.Caption();
  if (!acao.Enabled()) throw EAcaoModuloDesabilitada("Ação desabilitada: " + legenda);
  // An action that reports it did nothing raises the same type as a disabled one; only the text
  // tells them apart.
  if (!acao.Execute()) throw EAcaoModuloDesabilitada("Ação sem efeito: " + legenda);
}

void LocalizarRegistroUnico(TnDMClientDataSet& dm, const TnParesCampo& campos) {
  TnClientDataSet& ds = dm.nClientDataSet();
  // Without this refusal an empty list would match every row, since all_of is true when there is
  // nothing to test.
  if (campos.empty()) throw EDatabaseError("Informe o registro (CAMPO=VALOR ...)");
  std::vector<std::pair<int, TnValor>> procurados;
  for (const auto& [nome, texto] : campos) {
    const TnField& f = ds.FieldByName(nome);
    try {
      // Each text is converted to its field's type once, before the scan, so rows are compared by
      // value, and a text that does not convert is refused with the field's name.
      procurados.emplace_back(f.Indice(), TnValor(texto).Converter(f.Tipo()));
    } catch (const EConvertError& e) {
      throw EDatabaseError("Valor inválido para " + f.Nome() + ": " + e.what());
    }
  }
  int achado = 0, quantos = 0;
  // The scan stops at the second match, which is enough to know that the values are ambiguous.
  for (int linha = 0; linha < ds.RecordCount() && quantos < 2; ++linha) {
    const bool confere = std::all_of(procurados.begin(), procurados.end(), [&](const auto& p) {
      return ds.Valor(linha, p.first) == p.second;
    });
    // Rows are counted from 0 here but record numbers from 1, so a first match at linha 4 is kept
    // as 5.
    if (confere && ++quantos == 1) achado = linha + 1;
  }
  if (quantos == 0) throw EDatabaseError("Registro não encontrado:" + TextoPares(campos));
  if (quantos > 1)
    throw EDatabaseError("Mais de um registro tem" + TextoPares(campos) + ": informe a chave completa (" +
                         dm.ChavePrimaria() + ")");
  ds.SetRecNo(achado);
}

}  // namespace fw
