#include "nControleEventoS3000_U.h"

#include "nCatalogoEventos_U.h"
#include "nChavesTransacao_U.h"
#include "nCompactacaoXML_U.h"
#include "nESocialCfg_U.h"
#include "nESocialTransacao_U.h"
#include "nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

bool Entre(std::string_view evento, std::string_view de, std::string_view ate) {
  return evento.size() == de.size() && evento >= de && evento <= ate;
}

// An S-3000 not yet processed: scheduled, on demand, rescheduled, in a lot,
// waiting for records, sent, or failed on the way and to be sent again.
constexpr const char* kStatusExclusaoEmAndamento = "0, 1, 2, 4, 6, 7, 12, 14, 17";

std::string DaTransacao(int empresa, std::int64_t codigo) {
  return "a transação " + std::to_string(codigo) + " da empresa " + std::to_string(empresa);
}

// A row to exclude, as the list gives it.
struct TnLinhaExclusao {
  int empresa = 0;
  std::int64_t codigo = 0;
  std::string evento;
  std::string cpf;  // when the list has CPFFUNC
};

TnLinhaExclusao LerLinha(const TnClientDataSet& dados, int linha) {
  const auto valor = [&](const char* nome) {
    const TnField* campo = dados.FindField(nome);
    if (!campo) throw EnExclusaoEvento(std::string("A lista de transações não tem o campo ") + nome + ".");
    return dados.Valor(linha, campo->Indice());
  };
  const TnField* cpf = dados.FindField("CPFFUNC");
  return {valor("CODIGOEMPRESA").ComoInteger(), valor("CODIGOESOCIALTRANSACAO").ComoInt64(),
          std::string(ApararEspacos(valor("EVENTO").ComoString())),
          cpf ? dados.Valor(linha, cpf->Indice()).ComoString() : std::string()};
}

// The ticked rows (SELECIONADO 1), else the current one.
std::vector<TnLinhaExclusao> LinhasDaLista(const TnClientDataSet& dados) {
  std::vector<TnLinhaExclusao> linhas;
  if (const TnField* selecionado = dados.FindField("SELECIONADO"))
    for (int i = 0; i < dados.RecordCount(); ++i)
      if (dados.Valor(i, selecionado->Indice()).ComoString() == "1") linhas.push_back(LerLinha(dados, i));
  if (linhas.empty() && dados.RecordCount() > 0 && dados.RecNo() >= 1) linhas.push_back(LerLinha(dados, dados.RecNo() - 1));
  return linhas;
}

// The worker's CPF as the excluded event was sent (cpfTrab, or cpfBenef of
// a beneficiary's event); empty when its XML has none.
std::string CPFDoXMLEnviado(TnDMConexao& conexao, int empresa, std::int64_t codigo) {
  const std::string xml = LerXMLTransacao(conexao, empresa, codigo);
  for (const char* elemento : {"cpfTrab>", "cpfBenef>"}) {
    const auto i = xml.find(elemento);
    if (i == std::string::npos) continue;
    const auto inicio = i + std::string_view(elemento).size();
    const auto fim = xml.find('<', inicio);
    return std::string(ApararEspacos(xml.substr(inicio, fim == std::string::npos ? 0 : fim - inicio)));
  }
  return {};
}

// The CPF the exclusion names: the excluded event's key, else the list's,
// else the one it was sent with.
std::string CPFDaExclusao(TnDMConexao& conexao, const TnLinhaExclusao& l, const std::string& evento) {
  const TnValor daChave = ValorChaveTransacao(conexao, l.empresa, l.codigo, evento, "CPFFUNC");
  if (!daChave.EhNulo() && !ApararEspacos(daChave.ComoString()).empty()) return daChave.ComoString();
  if (!ApararEspacos(l.cpf).empty()) return l.cpf;
  return CPFDoXMLEnviado(conexao, l.empresa, l.codigo);
}

}  // namespace

namespace TnRegrasExclusaoS3000 {

bool Excluivel(std::string_view evento) {
  if (evento == "S-8200" || evento == "S-8299") return true;
  const TnEventoCatalogo* c = PegarEventoCatalogo(evento);
  if (!c || c->escrituracao != TnEscrituracao::eSocial) return false;
  if (c->tipo == TnTipoEvento::NaoPeriodico) return Entre(evento, "S-2190", "S-2420");
  if (c->tipo == TnTipoEvento::Periodico) return Entre(evento, "S-1200", "S-1280") || evento == "S-1300";
  return false;
}

bool ComTrabalhador(std::string_view evento) {
  return Entre(evento, "S-2190", "S-2420") || evento == "S-8200" || evento == "S-8299" ||
         Entre(evento, "S-1200", "S-1210");
}

bool ComFolha(std::string_view evento) { return Entre(evento, "S-1200", "S-1280") || evento == "S-1300"; }

bool ComIndApuracao(std::string_view evento) {
  return evento == "S-1200" || evento == "S-1202" || evento == "S-1207" || evento == "S-1280" || evento == "S-1300";
}

}  // namespace TnRegrasExclusaoS3000

void TnRuveSocialControleEventoS3000::ValidarExclusaoEventoLeiauteSimplicado(int codigoEmpresa, std::string_view evento) {
  if (TnRegrasExclusaoS3000::Excluivel(evento)) return;
  const TnEventoCatalogo* c = PegarEventoCatalogo(evento);
  std::string motivo;
  if (c && c->EhEventoTabela())
    motivo = ": um evento de tabela é excluído pela operação de exclusão do próprio evento.";
  else
    motivo = " pelo evento de exclusão (S-3000).";
  throw EnExclusaoEvento("Empresa " + std::to_string(codigoEmpresa) + ": o evento " + std::string(evento) +
                         " não pode ser excluído" + motivo);
}

bool TnRuveSocialControleEventoS3000::TemExclusaoEmAndamento(int codigoEmpresa, std::int64_t codigoTransacao,
                                                             bool levantar) const {
  auto andamento = esocial_.Conexao().Abrir(
      std::string("SELECT T.CODIGOESOCIALTRANSACAO FROM ESOCIALDADOSS3000 D JOIN ESOCIALTRANSACAO T ON "
                  "T.CODIGOEMPRESA = D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO "
                  "WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAOEXC = :EXCLUIDA AND "
                  "T.EVENTO = :EVENTO AND T.STATUS IN (") +
          kStatusExclusaoEmAndamento + ")",
      {{"CODIGOEMPRESA", codigoEmpresa}, {"EXCLUIDA", codigoTransacao}, {"EVENTO", std::string(kEventoExclusaoESocial)}},
      1);
  const bool emAndamento = !andamento->IsEmpty();
  if (emAndamento && levantar)
    throw EnExclusaoEvento("Já existe uma exclusão (S-3000) em andamento para " +
                           DaTransacao(codigoEmpresa, codigoTransacao) + ": transação " +
                           std::to_string(andamento->Fields(0).ComoInt64()) + ".");
  return emAndamento;
}

TnExclusaoS2190Relacionada TnRuveSocialControleEventoS3000::ValidarExclusaoEventoLeiauteSimplicadoNT062022(
    const TnClientDataSet& linha) const {
  TnExclusaoS2190Relacionada r;
  if (linha.RecordCount() == 0 || linha.RecNo() < 1) return r;
  const TnLinhaExclusao atual = LerLinha(linha, linha.RecNo() - 1);
  if (atual.evento != "S-2200" && atual.evento != "S-2300") return r;
  const TnValor contrato =
      ValorChaveTransacao(esocial_.Conexao(), atual.empresa, atual.codigo, atual.evento, "CODIGOFUNCCONTR");
  if (contrato.EhNulo()) return r;
  auto s2190 = esocial_.Conexao().Abrir(
      "SELECT D.CPFFUNC, D.MATRICULAESOCIAL FROM ESOCIALDADOSS2190 D JOIN ESOCIALTRANSACAO T ON "
      "T.CODIGOEMPRESA = D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO "
      "WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA AND D.CODIGOFUNCCONTR = :CONTRATO AND T.EVENTO = 'S-2190' "
      "AND T.STATUS IN (8, 15) ORDER BY T.CODIGOESOCIALTRANSACAO",
      {{"CODIGOEMPRESA", atual.empresa}, {"CONTRATO", contrato.ComoInteger()}}, 1);
  if (s2190->IsEmpty()) return r;
  r.excluir = true;
  r.cpf = s2190->FieldByName("CPFFUNC").ComoString();
  r.matricula = s2190->FieldByName("MATRICULAESOCIAL").ComoString();
  r.contrato = contrato.ComoInteger();
  return r;
}

std::vector<std::int64_t> TnRuveSocialControleEventoS3000::PrepararEventoS3000Manualmente(const TnClientDataSet& dados) {
  const std::vector<TnLinhaExclusao> linhas = LinhasDaLista(dados);
  return EmTransacao(esocial_.Conexao(), [&] {
    std::vector<std::int64_t> novas;
    for (const TnLinhaExclusao& l : linhas) novas.push_back(PrepararEventoS3000(l.empresa, l.codigo, l.cpf));
    return novas;
  });
}

std::int64_t TnRuveSocialControleEventoS3000::PrepararEventoS3000(int codigoEmpresa, std::int64_t codigoTransacao,
                                                                   const std::string& cpf, std::string_view origem) {
  TnDMConexao& conexao = esocial_.Conexao();
  const TnLinhaExclusao l{codigoEmpresa, codigoTransacao, {}, cpf};
  return EmTransacao(conexao, [&] {
    auto t = conexao.Abrir(
        "SELECT EVENTO, STATUS, RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
        "CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO",
        {{"CODIGOEMPRESA", l.empresa}, {"CODIGOESOCIALTRANSACAO", l.codigo}});
    if (t->IsEmpty()) throw EnExclusaoEvento("Não existe " + DaTransacao(l.empresa, l.codigo) + ".");
    // The stored event, not the list's text, says what is excluded.
    const std::string evento(ApararEspacos(t->FieldByName("EVENTO").ComoString()));
    const int status = t->FieldByName("STATUS").ComoInteger();
    if (status != kStatusProcessado && status != kStatusProcessadoAdvertencia)
      throw EnExclusaoEvento("O evento " + evento + " d" + DaTransacao(l.empresa, l.codigo) +
                             " não foi processado pelo eSocial; só um evento processado é excluído.");
    if (ApararEspacos(t->FieldByName("RECIBO").ComoString()).empty())
      throw EnExclusaoEvento("O evento " + evento + " d" + DaTransacao(l.empresa, l.codigo) + " não tem recibo.");
    ValidarExclusaoEventoLeiauteSimplicado(l.empresa, evento);
    TemExclusaoEmAndamento(l.empresa, l.codigo, true);

    TnPedidoOperacao pedido;
    pedido.codigoEmpresa = l.empresa;
    pedido.tabela = "ESOCIALDADOSS3000";
    pedido.evento = kEventoExclusaoESocial;
    pedido.operacao = kOperacaoInclusao;
    pedido.origem = origem.empty() ? "Exclusão do evento " + evento + " da transação " + std::to_string(l.codigo)
                                   : std::string(origem);
    pedido.campos = {{"CODIGOEMPRESA", l.empresa}, {"CODIGOESOCIALTRANSACAOEXC", l.codigo}};
    if (TnRegrasExclusaoS3000::ComTrabalhador(evento)) {
      const std::string cpfExclusao = CPFDaExclusao(conexao, l, evento);
      if (cpfExclusao.empty())
        throw EnExclusaoEvento("O CPF do trabalhador do evento " + evento + " d" + DaTransacao(l.empresa, l.codigo) +
                               " não foi encontrado.");
      pedido.campos.push_back({"CPFFUNC", cpfExclusao});
    }
    for (const char* campo : {"CODIGOFUNCCONTR", "PISFUNC"}) {
      const TnValor valor = ValorChaveTransacao(conexao, l.empresa, l.codigo, evento, campo);
      if (!valor.EhNulo()) pedido.campos.push_back({campo, valor});
    }
    return GravarOperacao(esocial_, pedido);
  });
}

void MarcarExcluidosPeloS3000(TnDMConexao& conexao, int codigoEmpresa, std::int64_t codigoS3000) {
  auto excluidas = conexao.Abrir(
      "SELECT CODIGOESOCIALTRANSACAOEXC FROM ESOCIALDADOSS3000 WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO",
      {{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOESOCIALTRANSACAO", codigoS3000}});
  for (excluidas->First(); !excluidas->Eof(); excluidas->Next())
    AlterarStatusEventoParaExcluido(conexao, codigoEmpresa, excluidas->Fields(0).ComoInt64());
}

std::string TnRuveSocialGravarEventoS2190::TratarMatricula(int codigoEmpresa, std::string_view matricula) {
  (void)codigoEmpresa;
  return std::string(ApararEspacos(matricula));
}

int TnRuveSocialGravarEventoS2190::TratarContrato(int codigoEmpresa, int contrato) {
  (void)codigoEmpresa;
  return contrato;
}

void TnRuveSocialGravarEventoS2190::MarcarPreliminarIntegrado(TnDMConexao& conexao, int codigoEmpresa,
                                                              const std::string& cpf, const std::string& matricula,
                                                              int contrato) {
  conexao.Executar(
      "UPDATE FUNCCONTRATOPRE SET INTEGRADOFUNCCONTRATO = :INTEGRADO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "CPFFUNC IN (:CPFFUNC, :CPFDIGITOS) AND MATRICULAESOCIAL = :MATRICULAESOCIAL AND CODIGOFUNCCONTR = "
      ":CODIGOFUNCCONTR",
      {{"INTEGRADO", "1"},
       {"CODIGOEMPRESA", codigoEmpresa},
       {"CPFFUNC", cpf},
       {"CPFDIGITOS", SomenteDigitos(cpf)},
       {"MATRICULAESOCIAL", matricula},
       {"CODIGOFUNCCONTR", contrato}});
}

std::unique_ptr<TnClientDataSet> TnRuveSocialGravarEventoS2190::PegarDataSetTransacaoS2190Processado(
    TnDMConexao& conexao, int codigoEmpresa, const std::string& cpf, const std::string& matricula, int contrato) {
  return conexao.Abrir(
      "SELECT T.CODIGOEMPRESA, T.CODIGOESOCIALTRANSACAO, T.EVENTO, T.STATUS, T.RECIBO FROM ESOCIALTRANSACAO T "
      "JOIN ESOCIALDADOSS2190 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
      "D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "T.EVENTO = 'S-2190' AND T.STATUS IN (8, 15) AND D.CPFFUNC = :CPF AND D.MATRICULAESOCIAL = :MATRICULA AND "
      "D.CODIGOFUNCCONTR = :CONTRATO ORDER BY T.CODIGOESOCIALTRANSACAO",
      {{"CODIGOEMPRESA", codigoEmpresa}, {"CPF", cpf}, {"MATRICULA", matricula}, {"CONTRATO", contrato}});
}

}  // namespace bookkeeping
