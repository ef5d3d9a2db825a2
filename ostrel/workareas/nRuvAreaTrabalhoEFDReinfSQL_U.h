#pragma once
// The statements of the EFD-Reinf transaction work area: the grid's select
// over ESOCIALTRANSACAO (bookkeeping 2) built from the work area's eleven
// filter values (TParametros), the filter that rebuilds it and reopens the
// work area's dataset, and the counter of the five cards (one grouped count
// per status of the companies and period searched, whatever else is set).
// The beneficiary, producer and other-company filters look into the key
// tables of the periodic events (bookkeeping::REINF_TABELA_ESOCIALDADOS)
// joined to the fiscal entries their events came from.
//
// Every value from the person reaches the text as a literal of the
// framework's routines (ValorParaSQL, FiltroInclusion, FiltroIgual,
// FiltroDiferente, FiltroEntre); month and year go through the driver's
// escapes. The status lists and buckets are the EFD-Reinf ones, which differ
// from the eSocial work area's: batch rows that are not rejected count as
// "Outros", 10 is rejected, 16 to 19 are "Outros".
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "nRuvOeSocialAreaTrabalhoContarTransacoes_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMClientDataSet;
}  // namespace fw

namespace ostrel {

inline constexpr int kStatusReinfEmAndamento[] = {0, 1, 4, 7};
inline constexpr int kStatusReinfPendentes[] = {6};
inline constexpr int kStatusReinfRejeitadas[] = {3, 10, 12, 14};
inline constexpr int kStatusReinfProcessadas[] = {8, 15};
inline constexpr int kStatusReinfOutros[] = {2, 5, 16, 17, 18, 19, 9, 13, 11};
// OPERACAO of a batch row.
inline constexpr int kOperacaoLote = 6;
inline constexpr int kEscrituracaoReinf = 2;

// The statuses of a panel "Status" code (0 .. 4); empty for any other.
std::span<const int> StatusReinfDoFiltro(int filtro);
// The bucket of a row (kBalde...), first match wins.
int BaldeReinf(int status, int operacao);

namespace areareinf {

struct TParametros {
  std::string CodigoEmpresa;  // the company selection as the panel gives it
  fw::TnDataHora DataInicial;  // zero when not a date
  fw::TnDataHora DataFinal;
  std::string Status;
  std::int64_t CodigoeSocialTransacao = 0;  // 0: no filter, as every number below
  std::string Eventos;
  int Operacao = 0;
  int SocioBeneficiario = 0;
  int BenefExterior = 0;
  int BenefProdRural = 0;
  int OutraEmpresa = 0;
};

// ---------------------------------------------------------------- statements

std::string MontarSQLAreaTrabalho(const std::string& joins, const std::string& condicao);
std::string MontarCaseStatus();
std::string MontarRespostaLote();
// The key table of a periodic event by its index in bookkeeping::TnReinfEventos.
std::string PegarTabelaEvento(int indice);
std::string ListarStatusSQL(std::span<const int> lista);
std::string PegarSQLContagem();
std::string MontarExisteBenefExterior(int indice, int beneficiario, int tipoCon);
std::string MontarExisteSocio(int indice, int socio, int tipoCon);
std::string MontarExisteOutraEmpresa(int indice, int outraEmpresa, int tipoCon);
// The producer's source kinds.
enum class TnFonteProdRural { Entrada, Retido, Outro };
// One EXISTS of the producer filter: the transaction's key-table rows of the
// event whose source entries (of the kind) name the producer.
std::string MontarSelectProdRural(const TParametros& p, int indice, TnFonteProdRural fonte, int tipoCon);

// The grid's condition and joins of the parameters.
std::string MontarCondicaoFiltro(const TParametros& p, int tipoCon);
std::string MontarJoinsFiltro(const TParametros& p, int tipoCon);
// The counter's condition (companies, period, bookkeeping, statuses).
std::string MontarCondicaoContagem(const TParametros& p, int tipoCon);

// ---------------------------------------------------------------- the filter

class IFiltro {
 public:
  virtual ~IFiltro() = default;
  virtual IFiltro& Filtrar() = 0;
  virtual IFiltro& SetParametros(const TParametros& parametros) = 0;
};

class TnRuvAreaTrabalhoEFDReinfFiltro : public IFiltro {
 public:
  explicit TnRuvAreaTrabalhoEFDReinfFiltro(fw::TnDMClientDataSet& dm) : dm_(dm) {}
  static std::shared_ptr<IFiltro> New(fw::TnDMClientDataSet& dm);

  IFiltro& Filtrar() override;
  IFiltro& SetParametros(const TParametros& parametros) override;

 private:
  fw::TnDMClientDataSet& dm_;  // not owned
  TParametros parametros_;
};

// ---------------------------------------------------------------- the counter

// The eSocial counter's identifier and first three operations; the fourth
// takes the search's parameters.
class IContador {
 public:
  static constexpr const char* kIdentificador = ostrel::IContador::kIdentificador;
  using TDisplay = std::function<void(IContador&)>;

  virtual ~IContador() = default;
  virtual IContador& Contar() = 0;
  virtual IContador& SetDisplay(TDisplay display) = 0;
  virtual int PegarQuantidade(std::span<const int> status) const = 0;
  virtual IContador& SetParametros(const TParametros& parametros) = 0;
};

class TnRuvAreaTrabalhoEFDReinfContarTransacoes : public IContador {
 public:
  static std::shared_ptr<IContador> New();

  // In a read-only transaction 1, committed also on failure.
  IContador& Contar() override;
  IContador& SetDisplay(TDisplay display) override;
  int PegarQuantidade(std::span<const int> status) const override;
  IContador& SetParametros(const TParametros& parametros) override;

 private:
  TDisplay display_;
  std::unique_ptr<std::map<int, int>> curQtdTrans_;
  TParametros parametros_;
};

}  // namespace areareinf
}  // namespace ostrel
