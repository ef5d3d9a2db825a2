#include "nRuvDPSequenciaProcessosParams_U.h"

#include <stdexcept>

#include "nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

std::string EscaparValor(std::string_view valor) {
  std::string s;
  for (char c : valor) {
    if (c == '\\')
      s += "\\\\";
    else if (c == '\n')
      s += "\\n";
    else if (c != '\r')
      s += c;
  }
  return s;
}

std::string DesescaparValor(std::string_view valor) {
  std::string s;
  for (size_t i = 0; i < valor.size(); ++i) {
    if (valor[i] == '\\' && i + 1 < valor.size()) {
      ++i;
      s += valor[i] == 'n' ? '\n' : valor[i];
    } else {
      s += valor[i];
    }
  }
  return s;
}

std::string_view Aparar(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The lines of the text, one at a time.
template <class F>
void ParaCadaLinha(std::string_view texto, F&& f) {
  while (!texto.empty()) {
    const size_t fim = texto.find('\n');
    f(Aparar(texto.substr(0, fim)));
    if (fim == std::string_view::npos) break;
    texto.remove_prefix(fim + 1);
  }
}

bool EhCabecalho(std::string_view linha) { return linha.size() >= 2 && linha.front() == '[' && linha.back() == ']'; }

}  // namespace

std::string SecaoSequencia(int codigoSequencia, std::string_view action) {
  return "SP" + std::to_string(codigoSequencia) + std::string(action);
}

std::string GetParamsToIni(const TnpqPowerParam& painel, std::string_view secao) {
  std::string texto = "[" + std::string(secao) + "]\n";
  for (const TnpqParamItem* item : painel.Itens()) {
    if (item->EhSeparador() || item->EhNulo() || item->Controle() == TnControleParam::Oculto) continue;
    texto += item->Alias() + "=" + EscaparValor(item->Texto()) + "\n";
  }
  return texto;
}

TnParesCampo LerSecaoIni(std::string_view texto, std::string_view secao) {
  TnParesCampo pares;
  bool naSecao = false;
  ParaCadaLinha(texto, [&](std::string_view linha) {
    if (EhCabecalho(linha)) {
      naSecao = IguaisSemCaixa(linha.substr(1, linha.size() - 2), secao);
      return;
    }
    const size_t igual = linha.find('=');
    if (!naSecao || igual == std::string_view::npos || igual == 0) return;
    pares.emplace_back(std::string(Aparar(linha.substr(0, igual))), DesescaparValor(linha.substr(igual + 1)));
  });
  return pares;
}

void LoadParamFromText(TnpqPowerParam& painel, std::string_view texto, std::string_view secao) {
  for (const auto& [alias, valor] : LerSecaoIni(texto, secao)) {
    TnpqParamItem* item = painel.FindParam(alias);
    if (!item || item->EhSeparador()) continue;
    try {
      item->SetAsString(valor);
    } catch (const EConvertError& e) {
      throw EnParam(alias, e.what());
    }
  }
}

// ---------------------------------------------------------------- class facts

namespace {
// The editor has no panel of its own: it edits a sequence step's, opened
// from the step. Alone it would open empty, so the web client does not offer it.
constexpr TnFatosClasse kFatosParamsSequencia{.categoria = menu::kConfiguracoes,
                                              .caption = "Configuração de Parâmetros",
                                              .direito = TnDireitoClasse::NaoControlado,
                                              .web = false};
}  // namespace

// ---------------------------------------------------------------- editor

namespace {

std::unique_ptr<TnpqParamItem> CopiaDoItem(const TnpqParamItem& origem) {
  auto item = std::make_unique<TnpqParamItem>(origem.Alias(), origem.Caption(), origem.Tipo(), origem.Controle());
  item->SetHint(origem.Hint()).SetGrupo(origem.Grupo()).SetValorPadrao(origem.ValorPadrao());
  if (!origem.NomesValores().Vazia()) item->SetNomesValores(origem.NomesValores().Escrever(";"));
  return item;
}

}  // namespace

void TnRuvDPSequenciaProcessosParams::MakeParams(const TnpqPowerParam& aParams, std::string_view aIniParams,
                                                 std::string_view aSectionSequencia) {
  auto painel = std::make_unique<TnpqPowerParam>();
  for (const TnpqParamItem* item : aParams.Itens())
    if (item->Controle() != TnControleParam::Oculto) painel->AddItem(CopiaDoItem(*item));
  painel->TornarTodosOpcionais();
  LoadParamFromText(*painel, aIniParams, aSectionSequencia);
  painel_ = std::move(painel);
  secaoSequencia_ = std::string(aSectionSequencia);
}

std::vector<TnDescricaoParam> TnRuvDPSequenciaProcessosParams::DescreverPainel() const {
  return painel_ ? DescreverPainelDe(*painel_) : std::vector<TnDescricaoParam>{};
}

std::vector<TnEstadoOpcaoParam> TnRuvDPSequenciaProcessosParams::EstadoOpcoes(std::string_view alias) const {
  return painel_ ? EstadoOpcoesDe(*painel_, alias) : std::vector<TnEstadoOpcaoParam>{};
}

void TnRuvDPSequenciaProcessosParams::DefinirParametro(std::string_view alias, std::string_view texto) {
  if (!painel_) throw EnParam(std::string(alias), "Libere a digitação dos parâmetros antes de preenchê-los");
  painel_->SetControlValues(alias, texto);
}

void TnRuvDPSequenciaProcessosParams::ClearParams() {
  painel_.reset();
  secaoSequencia_.clear();
}

void TnRuvDPSequenciaProcessosParams::Executar() {
  TnDMPowerParam::Executar();
  if (!painel_) throw std::logic_error("Nenhum passo em edição de parâmetros");
  painel_->Validar();
  if (onSaveParams_) onSaveParams_(GetParamsToIni(*painel_, secaoSequencia_));
}

}  // namespace corvane

namespace nRuvDPSequenciaProcessosParams_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPSequenciaProcessosParams>(corvane::kFatosParamsSequencia));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPSequenciaProcessosParams_U
