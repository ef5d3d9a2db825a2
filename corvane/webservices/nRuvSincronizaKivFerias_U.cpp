#include "nRuvSincronizaKivFerias_U.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "corvane/webservices/portal/nWebServiceKivServicoDecorrente_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nLimparString_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

// The installation has no transport to the portal: nothing leaves.
class TnClienteKivIndisponivel final : public ITnClienteKivServicoDecorrente {
 public:
  TnRetornoKiv Enviar(const TnRegistroKivFerias&) override { return {kMsgKivIndisponivel, false, {}}; }
};

// The client a context's batches use.
struct TnClienteKivContexto {
  std::shared_ptr<ITnClienteKivServicoDecorrente> cliente;
};

const char* const kColunasEstab[] = {"CODIGOEMPRESA", "CODIGOESTAB", "STATUSSINCKIV", "CODIGOTABFERIADO",
                                     "INSCRFEDERAL"};

// Empties the batch when sending ends, however it ends.
class TnEsvaziarAoSair {
 public:
  explicit TnEsvaziarAoSair(std::function<void()> esvaziar) : esvaziar_(std::move(esvaziar)) {}
  ~TnEsvaziarAoSair() { esvaziar_(); }
  TnEsvaziarAoSair(const TnEsvaziarAoSair&) = delete;
  TnEsvaziarAoSair& operator=(const TnEsvaziarAoSair&) = delete;

 private:
  std::function<void()> esvaziar_;
};

}  // namespace

std::shared_ptr<ITnClienteKivServicoDecorrente> ClienteKivAtual() {
  if (auto* contexto = fw::TnContextoHost::AtualOuNulo())
    if (auto* registrado = contexto->ServicoSeExiste<TnClienteKivContexto>())
      if (registrado->cliente) return registrado->cliente;
  if (PortalKivConfigurado()) return std::make_shared<TnWebServiceKivServicoDecorrente>();
  return std::make_shared<TnClienteKivIndisponivel>();
}

void UsarClienteKiv(std::shared_ptr<ITnClienteKivServicoDecorrente> cliente) {
  fw::TnContextoHost::Atual().Servico<TnClienteKivContexto>().cliente = std::move(cliente);
}

std::string ChaveKivFuncionario(int contrato, const std::string& nome) {
  std::string nomeChave = fw::EmMaiusculas(fw::LimparString(nome, true, false, false));
  std::replace(nomeChave.begin(), nomeChave.end(), ' ', '_');
  return std::to_string(contrato) + "_" + nomeChave;
}

TnLoteKivDecorrente::TnLoteKivDecorrente() = default;
TnLoteKivDecorrente::~TnLoteKivDecorrente() = default;

void TnLoteKivDecorrente::CarregarEstab(int empresa, int estab) {
  if (cursorEstab_ && empresaEstab_ == empresa && codigoEstab_ == estab) return;
  cursorEstab_.reset();
  cursorEstab_ = fw::TnContextoHost::Atual().Conexao().Abrir(
      kSqlEstabSincronizacaoKiv, fw::TnParametros{{"CODIGOEMPRESA", empresa}, {"CODIGOESTAB", estab}});
  empresaEstab_ = empresa;
  codigoEstab_ = estab;
}

void TnRuvSincronizaKivFerias::Add(const TnFerias& ferias) {
  Adicionar(kTipoRegistroKivFerias, ferias.empresa, kEstabSincronizacaoKivFerias, ferias.contrato, ferias.nome,
            ferias.inicioFerias, ferias.dataPgto);
}

void TnLoteKivDecorrente::Adicionar(const char* tipo, int empresa, int estab, int contrato, const std::string& nome,
                                    TnData primeira, TnData pagamento) {
  CarregarEstab(empresa, estab);
  if (cursorEstab_->IsEmpty()) return;
  const auto& status = cursorEstab_->FieldByName("STATUSSINCKIV");
  if (status.EhNulo() || status.ComoInteger() == 0) return;

  TnRegistroKivFerias registro;
  registro.tipo = tipo;
  for (const char* coluna : kColunasEstab) {
    const auto& campo = cursorEstab_->FieldByName(coluna);
    registro.estab[coluna] = campo.EhNulo() ? std::string() : campo.ComoString();
  }
  registro.chave = ChaveKivFuncionario(contrato, nome);
  registro.dataInicialFerias = primeira.EhZero() ? std::string() : primeira.ParaTextoBR();
  registro.dataPgto = pagamento.EhZero() ? std::string() : pagamento.ParaTextoBR();
  if (std::find(registros_.begin(), registros_.end(), registro) == registros_.end())
    registros_.push_back(std::move(registro));
}

bool TnLoteKivDecorrente::PodeSincronizar() const { return !registros_.empty(); }

void TnLoteKivDecorrente::Sincronizar(const TnTratarRetorno& tratar) {
  const TnEsvaziarAoSair esvaziar([this] {
    cursorEstab_.reset();
    empresaEstab_ = codigoEstab_ = 0;
    registros_.clear();
  });
  auto cliente = ClienteKivAtual();
  for (const auto& registro : registros_) {
    TnRetornoKiv retorno;
    try {
      retorno = cliente->Enviar(registro);
    } catch (const std::exception& erro) {
      retorno = {erro.what(), false, {}};
    }
    if (tratar) tratar(retorno.retorno, retorno.sucesso, retorno.mensagens);
  }
}

}  // namespace corvane
