#pragma once
// The event objects of the layer: what a caller needs of one event of one
// company without knowing how its writer works. The factory gives one for
// every event the catalogue knows, none for an unknown code:
//
//   auto evento = TnESocialFabrica::CriarEvento(1, "S-2200");
//   if (evento) evento->GetTabelas().front();  // "FUNCCONTRATO"
//
// Every statement an event object exposes only reads (a SELECT): callers run
// them with placeholder values to see that they still work.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nCatalogoEventos_U.h"
#include "nEstruturaLeiaute_U.h"

namespace bookkeeping {

// One registry an event's writer reads, with the statement that reads the
// company's rows of it (empty for a pseudo-table no dictionary declares),
// and the registries read with it.
struct TnRegistroArvore {
  std::string nome;
  std::string sql;
  std::vector<TnRegistroArvore> filhos;
};

class TnEventoESocial {
 public:
  TnEventoESocial(int codigoEmpresa, const TnEventoCatalogo& evento, std::string versaoLeiaute);

  const std::string& GetNomeEvento() const { return nome_; }
  int GetCodigoEmpresa() const { return codigoEmpresa_; }
  const std::string& GetVersaoLeiaute() const { return versaoLeiaute_; }
  const TnEventoCatalogo& Catalogo() const { return *evento_; }
  // How the caller records the event's transactions (TIPOENVIO; 0 not told).
  int GetTipoEnvio() const { return tipoEnvio_; }
  void SetTipoEnvio(int tipo) { tipoEnvio_ = tipo; }

  // The tables whose rows the event reports. The first is the table the
  // company's rows of this kind live in (what a receipt is linked to), the
  // others follow in the catalogue's order.
  const std::vector<std::string>& GetTabelas() const { return tabelas_; }
  // The events that must reach the government before this one.
  std::vector<std::string> GetPredecessores() const;
  // The fields that tie a transaction to what it reports: the company code,
  // then the business key in the key table's order.
  const std::vector<std::string>& GetCamposControle() const { return camposControle_; }
  static bool EhCampoCodigoEmpresa(std::string_view campo);
  // The declared fields of the first table (empty when the dictionary does
  // not declare it).
  std::vector<std::string> PegarCampos() const;

  // The key row of one transaction (:CODIGOEMPRESA, :CODIGOESOCIALTRANSACAO).
  std::string GetSQLPadrao() const;
  // The company's transactions of this event an exclusion may name: those
  // processed (8, 15) with a receipt (:CODIGOEMPRESA).
  std::string GetSQLExclusao() const;
  // Whether the standard statement is read through a cursor: never here.
  bool UsaCursor() const { return false; }

  // The registries of the event: its first table at the root (the company's
  // rows, :CODIGOEMPRESA), the key table and the other tables under it.
  TnRegistroArvore PegarArvore() const;
  // The element tree of the event's layout for its version; EnValidacaoXML
  // when the reference holds no layout for it.
  TnNoEstruturaXml PegarEstruturaXml() const;

 private:
  int codigoEmpresa_;
  const TnEventoCatalogo* evento_;
  std::string nome_;
  std::string versaoLeiaute_;
  std::vector<std::string> tabelas_;
  std::vector<std::string> camposControle_;
  int tipoEnvio_ = 0;
};

// The events of one file being assembled for an event: the XML texts added
// in order, emptied by LimparDados.
class TnArquivoEventoESocial {
 public:
  explicit TnArquivoEventoESocial(std::unique_ptr<TnEventoESocial> evento) : evento_(std::move(evento)) {}
  const TnEventoESocial& Evento() const { return *evento_; }
  const std::string& GetNomeEvento() const { return evento_->GetNomeEvento(); }
  TnRegistroArvore PegarArvore() const { return evento_->PegarArvore(); }
  void Adicionar(std::string_view xml);
  void LimparDados() { arquivo_.clear(); }
  const std::string& GetArquivo() const { return arquivo_; }

 private:
  std::unique_ptr<TnEventoESocial> evento_;
  std::string arquivo_;
};

class TnESocialFabrica {
 public:
  // nullptr for an unknown event. An empty layout: the escrituração's
  // default (S_01_03_00 for eSocial, v2_01_02 for EFD-Reinf).
  static std::unique_ptr<TnEventoESocial> CriarEvento(int codigoEmpresa, std::string_view evento,
                                                      std::string_view versaoLeiaute = {});
  // The file object of the event; nullptr for an unknown event.
  static std::unique_ptr<TnArquivoEventoESocial> CriarArquivo(int codigoEmpresa, std::string_view evento,
                                                              std::string_view versaoLeiaute = {});
};

// The catalogue's event codes, in its order.
std::vector<std::string> MervikDigitalListaEventos();

}  // namespace bookkeeping
