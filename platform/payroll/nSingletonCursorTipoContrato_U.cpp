#include "nSingletonCursorTipoContrato_U.h"

#include <atomic>
#include <cstdint>

#include "platform/framework/nContextoHost_U.h"
#include "platform/framework/nUtilSQL_U.h"

namespace fw {

namespace {

constexpr const char* kSQLTiposContrato = "SELECT T.* FROM TIPOCONTRATO T ORDER BY T.CODIGOTIPOCONTR";

// Bumped by every release: a context whose copy was loaded under an older
// value reads the table again.
std::atomic<std::uint64_t> gGeracaoTiposContrato{0};

struct TnCursorTipoContrato {
  std::shared_ptr<TnClientDataSet> cursor;
  std::uint64_t geracao = 0;
};

TnCursorTipoContrato& GuardaAtual() { return TnContextoHost::Atual().Servico<TnCursorTipoContrato>(); }

}  // namespace

std::shared_ptr<TnClientDataSet> nSingletonCursorTipoContrato() {
  TnCursorTipoContrato& guarda = GuardaAtual();
  const std::uint64_t geracao = gGeracaoTiposContrato.load();
  if (!guarda.cursor || guarda.geracao != geracao) {
    guarda.cursor = ExecutarSQL(kSQLTiposContrato);
    guarda.geracao = geracao;
  }
  return guarda.cursor;
}

void LiberarSingletonCursorTipoContrato() {
  ++gGeracaoTiposContrato;
  if (auto* guarda = TnContextoHost::Atual().ServicoSeExiste<TnCursorTipoContrato>()) guarda->cursor.reset();
}

bool TemSingletonCursorTipoContrato() {
  auto* guarda = TnContextoHost::Atual().ServicoSeExiste<TnCursorTipoContrato>();
  return guarda && guarda->cursor && guarda->geracao == gGeracaoTiposContrato.load();
}

TnValor PegarValorTipoContrato(int codigoTipoContr, std::string_view campo) {
  const std::shared_ptr<TnClientDataSet> cursor = nSingletonCursorTipoContrato();
  const TnValores r = cursor->Lookup("CODIGOTIPOCONTR", TnValores{TnValor(codigoTipoContr)}, campo);
  return r.empty() ? TnValor() : r.front();
}

}  // namespace fw
