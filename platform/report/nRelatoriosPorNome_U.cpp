#include "nRelatoriosPorNome_U.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace report {

using namespace fw;

namespace {

struct TnRegistroRelatorios {
  std::mutex trava;
  std::map<std::string, TnAbrirRelatorio, std::less<>> abrir;
};

TnRegistroRelatorios& Registro() {
  static TnRegistroRelatorios registro;
  return registro;
}

TnAbrirRelatorio Abridor(std::string_view nome) {
  TnRegistroRelatorios& r = Registro();
  const std::lock_guard<std::mutex> guarda(r.trava);
  const auto it = r.abrir.find(nome);
  return it == r.abrir.end() ? TnAbrirRelatorio() : it->second;
}

}  // namespace

void RegistrarRelatorio(std::string_view nome, TnAbrirRelatorio abrir) {
  TnRegistroRelatorios& r = Registro();
  const std::lock_guard<std::mutex> guarda(r.trava);
  if (abrir)
    r.abrir[std::string(nome)] = std::move(abrir);
  else if (const auto it = r.abrir.find(nome); it != r.abrir.end())
    r.abrir.erase(it);
}

void RemoverRelatorio(std::string_view nome) { RegistrarRelatorio(nome, {}); }

bool RelatorioRegistrado(std::string_view nome) { return static_cast<bool>(Abridor(nome)); }

bool AbrirRelatorioPorNome(std::string_view nome, TnDM& modulo) {
  const TnAbrirRelatorio abrir = Abridor(nome);
  if (!abrir) return false;
  abrir(modulo);
  return true;
}

void CriarAcaoImprimir(TnDMClientDataSet& modulo, std::string_view nome, std::string_view acao,
                       std::string_view caption) {
  if (!RelatorioRegistrado(nome)) return;
  CriarToolButton(modulo.ActionsDataSet(), acao, caption,
                  {.onExecute = [&modulo, relatorio = std::string(nome)](TnAction&) {
                    AbrirRelatorioPorNome(relatorio, modulo);
                  }});
}

}  // namespace report
