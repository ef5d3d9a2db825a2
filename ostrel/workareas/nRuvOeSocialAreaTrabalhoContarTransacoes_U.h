#pragma once
// The counts behind the eSocial transaction work area's cards: one grouped
// count of ESOCIALTRANSACAO (eSocial) by status, kept until the next count,
// handed to the display callback, and summed over any set of statuses. With
// the default filter it counts what the default view shows (the company of
// gCodigoEmpresa: every unfinished, pending, rejected and "other"
// transaction, the processed ones of the last month); with the search
// filter it counts the searched companies (and processing group) in every
// bucket, whatever dates or fields the search used.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/framework/values/nData_U.h"

namespace ostrel {

// A search parameter's text by alias ("" when blank).
using TnLeitorParametro = std::function<std::string(std::string_view alias)>;

class IContador {
 public:
  // {679F2C8B-7FC6-4FF4-94D2-DB3FF42A0102}
  static constexpr const char* kIdentificador = "{679F2C8B-7FC6-4FF4-94D2-DB3FF42A0102}";
  using TDisplay = std::function<void(IContador&)>;

  virtual ~IContador() = default;
  virtual IContador& Contar() = 0;
  virtual IContador& SetDisplay(TDisplay display) = 0;
  virtual int PegarQuantidade(std::span<const int> status) const = 0;
  // 0 the default filter, any other the search filter.
  virtual IContador& SetTipoFiltro(int tipo) = 0;
};

class TnRuvOeSocialAreaTrabalhoContarTransacoes : public IContador {
 public:
  explicit TnRuvOeSocialAreaTrabalhoContarTransacoes(TnLeitorParametro parametros);
  static std::shared_ptr<IContador> New(TnLeitorParametro parametros);

  IContador& Contar() override;
  IContador& SetDisplay(TDisplay display) override;
  int PegarQuantidade(std::span<const int> status) const override;
  IContador& SetTipoFiltro(int tipo) override;

  // The count's condition as Contar writes it; `agora` fixes the last month.
  std::string Condicao(int tipoCon, const fw::TnDataHora& agora) const;
  static std::string SqlContagem(const std::string& condicao);

 private:
  TnLeitorParametro parametros_;
  TDisplay display_;
  bool filtroPadrao_ = true;
  std::unique_ptr<std::map<int, int>> curQtdTrans_;
};

// The default view's window: the start of the day a month before `agora`
// and the end of its day.
fw::TnDataHora InicioJanelaPadrao(const fw::TnDataHora& agora);
fw::TnDataHora FimJanelaPadrao(const fw::TnDataHora& agora);
// gCodigoEmpresa as an integer, 0 when it is not one.
int EmpresaGlobalAreaTrabalho();

}  // namespace ostrel
