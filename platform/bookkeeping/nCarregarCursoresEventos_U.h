#pragma once
// Which transactions' event data was gathered before their XML is made. The
// writers read the database themselves, so the loader only keeps which
// company, transaction and event it was built for; callers ask it
// (ContemEventoFiltrado) whether a transaction is covered before building a
// loader of their own for it.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace bookkeeping {

class TnEventoESocial;

class TneSocialCarregarCursoresEventos {
 public:
  TneSocialCarregarCursoresEventos() = default;
  // For one transaction (its code as text, as the grids hold it); a code
  // that is not a number or a missing event object adds nothing.
  TneSocialCarregarCursoresEventos(int codigoEmpresa, std::string_view codigoTransacao,
                                   const TnEventoESocial* evento);

  // The transactions of the dataset's rows (CODIGOEMPRESA,
  // CODIGOESOCIALTRANSACAO, EVENTO): every row when todasAsLinhas, else the
  // ticked ones (SELECIONADO 1) when the dataset has that column. Rows
  // without an event are left out.
  void MontarFiltros(const fw::TnClientDataSet& dados, bool todasAsLinhas);
  // Gathers what was filtered; from then on it is contained.
  void Processar();
  bool ContemEventoFiltrado(int codigoEmpresa, std::int64_t codigoTransacao, std::string_view evento) const;

 private:
  using TnChave = std::tuple<int, std::int64_t, std::string>;
  std::vector<TnChave> filtrados_;
  std::vector<TnChave> processados_;
};

}  // namespace bookkeeping
