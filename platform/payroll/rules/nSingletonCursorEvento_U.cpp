#include "nSingletonCursorEvento_U.h"

#include "nVersaoEvento_U.h"
#include "platform/framework/datasets/nCursorCompartilhado_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr TnDefCursorCompartilhado kCursorEventos{
    "SELECT T.CODIGOEVENTO, T.TIPOEVENTO, T.CODIGOESTRUT FROM EVENTO T ORDER BY T.CODIGOEVENTO", "EVENTO"};

// The catalogue's version the context's copy was read at.
struct TnVersaoCursorEvento {
  std::int64_t versao = -1;
};

std::optional<TnEventoCursor> Localizar(TnClientDataSet& cursor, int codigoEvento) {
  const TnValores r = cursor.Lookup("CODIGOEVENTO", TnValores{TnValor(codigoEvento)}, "TIPOEVENTO;CODIGOESTRUT");
  if (r.size() < 2) return std::nullopt;
  TnEventoCursor evento;
  evento.codigo = codigoEvento;
  evento.tipo = r[0].EhNulo() ? 0 : static_cast<int>(r[0].ComoInteger());
  evento.estrutura = r[1].EhNulo() ? std::string() : std::string(ApararEspacos(r[1].ComoString()));
  return evento;
}

}  // namespace

// A copy read before another process saved a pay item is read again: the
// version in the database moved.
std::shared_ptr<TnClientDataSet> TnSingletonCursorEvento::PegarCursor() {
  TnContextoHost& contexto = TnContextoHost::Atual();
  auto& lida = contexto.Servico<TnVersaoCursorEvento>();
  const std::int64_t versao = LerVersaoEvento(contexto.Conexao());
  if (versao != lida.versao && TemCursorCompartilhado(kCursorEventos)) Liberar();
  lida.versao = versao;
  return CursorCompartilhado(kCursorEventos);
}

void TnSingletonCursorEvento::Liberar() { TabelaGravada("EVENTO"); }

bool TnSingletonCursorEvento::TemCursor() { return TemCursorCompartilhado(kCursorEventos); }

std::optional<TnEventoCursor> TnSingletonCursorEvento::Buscar(int codigoEvento) {
  if (auto achado = Localizar(*PegarCursor(), codigoEvento)) return achado;
  // Only an item that exists makes the copies stale: an unknown code typed
  // over and over reads one row each time, never the whole catalogue.
  if (!PegarTemRegistro("EVENTO", "CODIGOEVENTO", "CODIGOEVENTO = :CODIGOEVENTO", {{"CODIGOEVENTO", codigoEvento}}))
    return std::nullopt;
  Liberar();
  return Localizar(*PegarCursor(), codigoEvento);
}

}  // namespace payroll
