#include "nOperacoesModulo_U.h"

#include <algorithm>
#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "nDMClientDataSet_U.h"
#include "nExtrasFormulario_U.h"
#include "nFatosClasse_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

// Undoes the module's edit and pending changes when the operation fails.
template <class F>
void NoModulo(TnDMClientDataSet& dm, F&& operacao) {
  try {
    operacao();
  } catch (...) {
    dm.Cancelar();
    throw;
  }
}

void Digitar(TnDMClientDataSet& dm, const TnParesCampo& valores) {
  for (const auto& [campo, texto] : valores) DigitarCampo(dm, campo, texto);
}

std::string TextoPares(const TnParesCampo& pares) {
  std::string s;
  for (const auto& [c, v] : pares) s += (s.empty() ? "" : ";") + c + "=" + v;
  return s;
}

// Whether the names given are the fields of the key, each once.
bool EhAChave(const std::vector<std::string>& campos, const TnParesCampo& chave) {
  std::vector<std::string> faltam;
  for (const std::string& c : campos) faltam.push_back(EmMaiusculas(c));
  if (campos.empty() || chave.size() != campos.size()) return false;
  for (const auto& [nome, valor] : chave) {
    auto it = std::find(faltam.begin(), faltam.end(), EmMaiusculas(nome));
    if (it == faltam.end()) return false;
    faltam.erase(it);
  }
  return true;
}

// The row an update or delete acts on: the names given must be the module's
// whole key, each once, so that a field shared by many rows (CBO=...) can
// never pick one of them at random. A module whose rows are written by a
// wider key than the one it shows takes that one too, which names one row.
TnClientDataSet& RegistroDaChave(TnDMClientDataSet& dm, const TnParesCampo& chave) {
  const std::vector<std::string> campos = SepararLista(dm.ChavePrimaria());
  const std::vector<std::string> gravacao = SepararLista(dm.nProvider().ChavePrimaria);
  if (!EhAChave(campos, chave) && !EhAChave(gravacao, chave)) {
    if (campos.empty()) throw EChaveRegistro("O cadastro " + dm.NomeClasse() + " não tem chave");
    std::string uso;
    for (const std::string& c : campos) uso += (uso.empty() ? "" : " ") + c + "=VALOR";
    throw EChaveRegistro("Informe a chave completa do registro, e só ela: " + uso);
  }
  TnClientDataSet& ds = dm.nClientDataSet();
  if (!LocalizarPorChave(ds, chave)) throw EDatabaseError("Registro não encontrado: " + TextoPares(chave));
  return ds;
}

// What the person knows the screen by: its action's caption, else its class's.
std::string CaptionModulo(const TnDMClientDataSet& dm) {
  if (const TnAction* action = dm.Action(); action && !action->Caption().empty()) return action->Caption();
  if (const TnFatosClasse* fatos = dm.FatosClasse(); fatos && !fatos->caption.empty())
    return std::string(fatos->caption);
  return dm.NomeClasse().empty() ? dm.Nome() : dm.NomeClasse();
}

}  // namespace

void ExigirAcaoHabilitada(const TnDMClientDataSet& dm, TnDataSetAction acao) {
  if (dm.nClientDataSet().ReadOnly || dm.ActionHabilitada(acao)) return;
  throw EnAcaoDesabilitada(std::string("A ação ") + CaptionDataSetAction(acao) + " está desabilitada em " +
                           CaptionModulo(dm));
}

void IniciarInclusao(TnDMClientDataSet& dm) {
  ExigirAcaoHabilitada(dm, TnDataSetAction::Insert);
  dm.nClientDataSet().Append();
}

void IniciarAlteracao(TnDMClientDataSet& dm) {
  if (dm.nClientDataSet().EmEdicao()) return;
  ExigirAcaoHabilitada(dm, TnDataSetAction::Edit);
  dm.nClientDataSet().Edit();
}

void PostarRegistro(TnDMClientDataSet& dm) {
  if (!dm.nClientDataSet().EmEdicao()) return;
  ExigirAcaoHabilitada(dm, TnDataSetAction::Post);
  dm.nClientDataSet().Post();
}

void GravarRegistro(TnDMClientDataSet& dm) {
  // The save posts the row itself, so that a refusal of the database brings
  // the row back in edit as it was typed.
  if (dm.nClientDataSet().EmEdicao()) ExigirAcaoHabilitada(dm, TnDataSetAction::Post);
  dm.Gravar();
}

void ExcluirRegistroAtual(TnDMClientDataSet& dm) {
  ExigirAcaoHabilitada(dm, TnDataSetAction::Delete);
  NoModulo(dm, [&] {
    dm.nClientDataSet().Delete();
    dm.Gravar();
  });
}

void DigitarCampo(TnDMClientDataSet& dm, std::string_view nome, std::string_view texto) {
  TnClientDataSet& ds = dm.nClientDataSet();
  // A free input of the form is typed by its name where fields are.
  if (!ds.FindField(nome) && TemEntradaLivre(dm, nome)) return DigitarEntradaLivre(dm, nome, texto);
  TnField& campo = ds.FieldByName(nome);
  IniciarAlteracao(dm);
  if (!dm.CampoEditavel(campo.Nome())) throw EnField(campo.Nome(), TextoCampoNaoAlteravel(campo));
  dm.EntrarCampo(campo.Nome());
  NoCampoDigitado(campo, [&] { campo.DefinirTexto(texto); });
  dm.SairCampo(campo.Nome());
}

void NoCampoDigitado(const TnField& campo, const std::function<void()>& digitar) {
  try {
    digitar();
  } catch (const EnField&) {
    throw;
  } catch (const EAbort&) {
    throw;
  } catch (const EnOperacaoCancelada&) {
    throw;
  } catch (const EnPerguntaSemResposta&) {
    throw;  // a question nobody can answer here stays a question (the command line exits 3)
  } catch (const std::exception& e) {
    throw EnField(campo.Nome(), e.what());
  }
}

TnParesCampo LerParesCampo(const std::vector<std::string>& textos) {
  TnParesCampo pares;
  for (const std::string& t : textos) {
    const auto igual = t.find('=');
    if (igual == std::string::npos || igual == 0)
      throw std::invalid_argument("Esperado NOME=VALOR: \"" + t + "\"");
    std::string nome(ApararEspacos(t.substr(0, igual)));
    for (const auto& par : pares)
      if (EmMaiusculas(par.first) == EmMaiusculas(nome))
        throw std::invalid_argument("O campo " + nome + " foi informado mais de uma vez");
    pares.emplace_back(std::move(nome), t.substr(igual + 1));
  }
  return pares;
}

bool LocalizarPorChave(TnClientDataSet& ds, const TnParesCampo& chave) {
  std::string campos;
  TnValores valores;
  for (const auto& [campo, texto] : chave) {
    const TnField& f = ds.FieldByName(campo);
    campos += (campos.empty() ? "" : ";") + f.Nome();
    try {
      valores.push_back(ValorDigitado(texto, f.Tipo()));
    } catch (const EConvertError& e) {
      throw EDatabaseError("Valor inválido para " + f.Nome() + ": " + e.what());
    }
  }
  if (campos.empty()) throw EDatabaseError("Informe a chave do registro (CAMPO=VALOR)");
  return ds.Locate(campos, valores);
}

std::string TextoChave(TnDMClientDataSet& dm) {
  TnClientDataSet& ds = dm.nClientDataSet();
  std::string s;
  for (const std::string& campo : SepararLista(dm.ChavePrimaria()))
    s += (s.empty() ? "" : ";") + campo + "=" + ds.FieldByName(campo).Valor().ParaTexto();
  return s;
}

std::vector<TnTextoRotulo> IncluirRegistro(TnDMClientDataSet& dm, const TnParesCampo& valores) {
  std::vector<TnTextoRotulo> rotulos;
  NoModulo(dm, [&] {
    IniciarInclusao(dm);
    Digitar(dm, valores);
    rotulos = RotulosStatus(dm);
    GravarRegistro(dm);
  });
  return rotulos;
}

std::vector<TnTextoRotulo> AlterarRegistro(TnDMClientDataSet& dm, const TnParesCampo& chave,
                                           const TnParesCampo& valores) {
  RegistroDaChave(dm, chave);
  std::vector<TnTextoRotulo> rotulos;
  NoModulo(dm, [&] {
    IniciarAlteracao(dm);
    Digitar(dm, valores);
    rotulos = RotulosStatus(dm);
    GravarRegistro(dm);
  });
  return rotulos;
}

void ExcluirRegistro(TnDMClientDataSet& dm, const TnParesCampo& chave) {
  RegistroDaChave(dm, chave);
  ExcluirRegistroAtual(dm);
}

void ExcluirRegistroAtualPerguntando(TnDMClientDataSet& dm, const std::string& titulo) {
  ExigirAcaoHabilitada(dm, TnDataSetAction::Delete);
  NoModulo(dm, [&] { dm.ExcluirPerguntando(titulo); });
}

void ExcluirRegistroPerguntando(TnDMClientDataSet& dm, const TnParesCampo& chave, const std::string& titulo) {
  RegistroDaChave(dm, chave);
  ExcluirRegistroAtualPerguntando(dm, titulo);
}

bool ExecutarProcesso(TnDM& dm, const TnParesCampo& parametros) {
  auto* processo = dynamic_cast<ITnProcessoExecutavel*>(&dm);
  if (!processo) throw std::invalid_argument("A classe " + dm.NomeClasse() + " não é um processo");
  for (const auto& [alias, texto] : parametros) processo->DefinirParametro(alias, texto);
  return processo->ExecutarProcesso();
}

}  // namespace fw
