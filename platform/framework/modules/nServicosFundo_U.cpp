#include "nServicosFundo_U.h"

#include <exception>
#include <memory>

#include "nContextoHost_U.h"
#include "nPreparoContexto_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace fw {

namespace {

TnListaRegistrada<TnServicoFundo>& ServicosFundo() {
  static TnListaRegistrada<TnServicoFundo> lista;
  return lista;
}

}  // namespace

TnRegistroServicoFundo::TnRegistroServicoFundo(TnServicoFundo servico) : item_(ServicosFundo(), std::move(servico)) {}

std::vector<TnServicoFundo> ServicosFundoRegistrados() { return ServicosFundo().Itens(); }

std::optional<TnServicoFundo> ServicoFundo(std::string_view nome) {
  for (TnServicoFundo& s : ServicosFundo().Itens())
    if (s.nome == nome) return std::move(s);
  return std::nullopt;
}

TnServicoFundoPeriodico::TnServicoFundoPeriodico(TnServicoFundo servico, std::string banco,
                                                 std::chrono::milliseconds intervalo, TnPreparar preparar,
                                                 TnOuvinteErro erro)
    : servico_(std::move(servico)),
      banco_(std::move(banco)),
      intervalo_(intervalo),
      preparar_(std::move(preparar)),
      erro_(std::move(erro)) {
  thread_ = std::thread([this] { Rodar(); });
}

TnServicoFundoPeriodico::~TnServicoFundoPeriodico() { Parar(); }

void TnServicoFundoPeriodico::Parar() {
  {
    std::lock_guard trava(trava_);
    parar_ = true;
  }
  acordar_.notify_all();
  if (thread_.joinable()) thread_.join();
}

int TnServicoFundoPeriodico::Execucoes() const {
  std::lock_guard trava(trava_);
  return execucoes_;
}

void TnServicoFundoPeriodico::Rodar() {
  auto avisar = [this](const std::string& texto) {
    if (erro_) erro_(servico_.nome + ": " + texto);
  };
  std::unique_ptr<TnContextoHost> contexto;
  for (;;) {
    {
      std::lock_guard trava(trava_);
      if (parar_) break;
    }
    try {
      if (!contexto) {
        auto novo = std::make_unique<TnContextoHost>(TnDMConexao::Conectar(banco_));
        TnEscopoContexto escopo(*novo);
        PrepararContextoConectado(*novo);
        if (preparar_) preparar_(*novo);
        contexto = std::move(novo);
      }
      TnEscopoContexto escopo(*contexto);
      servico_.executar(*contexto);
    } catch (const std::exception& e) {
      avisar(e.what());
    } catch (...) {
      avisar("erro desconhecido");
    }
    std::unique_lock trava(trava_);
    ++execucoes_;
    if (acordar_.wait_for(trava, intervalo_, [this] { return parar_; })) break;
  }
  if (contexto) {
    TnEscopoContexto escopo(*contexto);
    contexto.reset();
  }
}

}  // namespace fw
