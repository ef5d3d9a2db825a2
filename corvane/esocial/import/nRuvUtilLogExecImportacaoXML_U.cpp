#include "nRuvUtilLogExecImportacaoXML_U.h"

#include <fstream>
#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/values/nTextoColuna_U.h"
#include "platform/framework/values/nValorPequeno_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kSQLChaveRun = "CODIGOEMPRESA = :CODIGOEMPRESA AND DATAEXEC = :DATAEXEC AND SEQUENCIA = :SEQUENCIA";

TnParametros ChaveRun(int codigoEmpresa, TnData data, int sequencia) {
  return TnParametros{{"CODIGOEMPRESA", Pequeno(codigoEmpresa)}, {"DATAEXEC", TnValor(data)},
                      {"SEQUENCIA", TnValor(sequencia)}};
}

}  // namespace

TnRuvUtilLogExecImportacaoXML::TnRuvUtilLogExecImportacaoXML(TnDMConexao& conexao, int codigoEmpresa,
                                                             TnDataHora dataExec, int sequencia, TnAviso* avisos)
    : conexao_(conexao), codigoEmpresa_(codigoEmpresa), dataExec_(dataExec.Data()), sequencia_(sequencia),
      avisos_(avisos) {}

int TnRuvUtilLogExecImportacaoXML::ProximaSequencia(TnDMConexao& conexao, int codigoEmpresa, TnData data) {
  std::unique_ptr<TnClientDataSet> ds = conexao.Abrir(
      "SELECT MAX(SEQUENCIA) AS ULTIMA FROM LOGEXECIMPORTACAOXML WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "DATAEXEC = :DATAEXEC",
      TnParametros{{"CODIGOEMPRESA", Pequeno(codigoEmpresa)}, {"DATAEXEC", TnValor(data)}});
  const TnField& ultima = ds->FieldByName("ULTIMA");
  return ultima.EhNulo() ? 1 : ultima.ComoInteger() + 1;
}

TnParametros TnRuvUtilLogExecImportacaoXML::Chave() const { return ChaveRun(codigoEmpresa_, dataExec_, sequencia_); }

template <class F>
void TnRuvUtilLogExecImportacaoXML::Gravar(std::string_view oque, F&& f) {
  conexao_.StartTransaction();
  try {
    f();
    conexao_.Commit();
  } catch (const std::exception& e) {
    if (conexao_.InTransaction()) conexao_.RollBack();
    std::string texto = "Não foi possível gravar " + std::string(oque) + " no log da importação: " + e.what();
    Logar(TnNivelLog::Erro, "TnRuvUtilLogExecImportacaoXML", texto);
    if (avisos_) avisos_->AddErro(std::move(texto), std::to_string(codigoEmpresa_));
  }
}

void TnRuvUtilLogExecImportacaoXML::InsereLogExecImportacaoXML(TnDataHora dataHoraIni) {
  ValidaQtdLogEmpresa();
  Gravar("o início da execução", [&] {
    conexao_.Executar(
        "INSERT INTO LOGEXECIMPORTACAOXML (CODIGOEMPRESA, DATAEXEC, SEQUENCIA, DATAHORAINI) "
        "VALUES (:CODIGOEMPRESA, :DATAEXEC, :SEQUENCIA, :DATAHORAINI)",
        Chave().Adicionar("DATAHORAINI", TnValor(dataHoraIni)));
  });
}

void TnRuvUtilLogExecImportacaoXML::InsereLogExecImportacaoXMLMsg(std::string_view nomeArquivo,
                                                                  std::string_view evento,
                                                                  std::string_view mensagem) {
  Gravar("a mensagem do arquivo " + std::string(nomeArquivo), [&] {
    conexao_.Executar(
        "INSERT INTO LOGEXECIMPORTACAOXMLMSG (CODIGOEMPRESA, DATAEXEC, SEQUENCIA, NOMEARQUIVO, EVENTO, MENSAGEM) "
        "VALUES (:CODIGOEMPRESA, :DATAEXEC, :SEQUENCIA, :NOMEARQUIVO, :EVENTO, :MENSAGEM)",
        Chave()
            .Adicionar("NOMEARQUIVO", TnValor(CortarCaracteresUTF8(nomeArquivo, 100)))
            .Adicionar("EVENTO", TnValor(CortarCaracteresUTF8(evento, 30)))
            .Adicionar("MENSAGEM", TnValor(CortarCaracteresUTF8(mensagem, 500))));
  });
}

void TnRuvUtilLogExecImportacaoXML::InsereLogExecImportacaoXMLArq(const std::filesystem::path& arquivo) {
  Gravar("o arquivo de erros", [&] {
    std::ifstream entrada(arquivo, std::ios::binary);
    if (!entrada) throw std::runtime_error("arquivo " + arquivo.string() + " não encontrado");
    TnBlob blob{std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>())};
    conexao_.Executar(
        "INSERT INTO LOGEXECIMPORTACAOXMLARQUIVO (CODIGOEMPRESA, DATAEXEC, SEQUENCIA, ARQUIVOERRO) "
        "VALUES (:CODIGOEMPRESA, :DATAEXEC, :SEQUENCIA, :ARQUIVOERRO)",
        Chave().Adicionar("ARQUIVOERRO", TnValor(std::move(blob))));
  });
}

void TnRuvUtilLogExecImportacaoXML::AtualizaFinalLogExecImportacaoXML(TnDataHora dataHoraFim, int qtdArquivosLidos) {
  Gravar("o fim da execução", [&] {
    std::unique_ptr<TnClientDataSet> ds =
        conexao_.Abrir(std::string("SELECT COUNT(*) AS N FROM LOGEXECIMPORTACAOXMLMSG WHERE ") + kSQLChaveRun, Chave());
    const int erros = ds->FieldByName("N").ComoInteger();
    TnParametros p = Chave();
    p.Adicionar("DATAHORAFIM", TnValor(dataHoraFim))
        .Adicionar("IMPORTADOS", TnValor(qtdArquivosLidos - erros))
        .Adicionar("ERROS", TnValor(erros));
    conexao_.Executar(std::string("UPDATE LOGEXECIMPORTACAOXML SET DATAHORAFIM = :DATAHORAFIM, "
                                  "QTDARQUIVOSIMPORTADOS = :IMPORTADOS, QTDARQUIVOSERROS = :ERROS WHERE ") +
                          kSQLChaveRun,
                      p);
  });
}

void TnRuvUtilLogExecImportacaoXML::ValidaQtdLogEmpresa() {
  std::unique_ptr<TnClientDataSet> ds =
      conexao_.Abrir("SELECT COUNT(SEQUENCIA) AS N FROM LOGEXECIMPORTACAOXML WHERE CODIGOEMPRESA = :CODIGOEMPRESA",
                     TnParametros{{"CODIGOEMPRESA", Pequeno(codigoEmpresa_)}});
  const int n = ds->FieldByName("N").ComoInteger();
  if (n >= 3) DeletaLogAntigo(n - 3);
}

void TnRuvUtilLogExecImportacaoXML::DeletaLogAntigo(int qtdLogDeletar) {
  const int k = qtdLogDeletar <= 0 ? 1 : qtdLogDeletar;
  std::unique_ptr<TnClientDataSet> runs = conexao_.Abrir(
      "SELECT CODIGOEMPRESA, DATAEXEC, SEQUENCIA FROM LOGEXECIMPORTACAOXML WHERE CODIGOEMPRESA = :CODIGOEMPRESA "
      "ORDER BY CODIGOEMPRESA, DATAEXEC, SEQUENCIA",
      TnParametros{{"CODIGOEMPRESA", Pequeno(codigoEmpresa_)}}, k);
  for (runs->First(); !runs->Eof(); runs->Next()) {
    const TnData data = runs->FieldByName("DATAEXEC").ComoData();
    const int sequencia = runs->FieldByName("SEQUENCIA").ComoInteger();
    const TnParametros chave = ChaveRun(codigoEmpresa_, data, sequencia);
    Gravar("a exclusão da execução de " + data.ParaTextoBR() + " (" + std::to_string(sequencia) + ")", [&] {
      for (const char* tabela : {"LOGEXECIMPORTACAOXMLMSG", "LOGEXECIMPORTACAOXMLARQUIVO", "LOGEXECIMPORTACAOXML"})
        conexao_.Executar(std::string("DELETE FROM ") + tabela + " WHERE " + kSQLChaveRun, chave);
    });
  }
}

std::filesystem::path NomeLivreArquivoErro(const std::filesystem::path& diretorio) {
  std::filesystem::path candidato = diretorio / kNomeArquivoErrosImportacao;
  for (int n = 1; std::filesystem::exists(candidato); ++n) {
    candidato.replace_extension();
    candidato += "_" + std::to_string(n) + ".zip";
  }
  return candidato;
}

std::filesystem::path TnRuvUtilLogExecImportacaoXML::BaixarArquivoZIPErro(const std::filesystem::path& diretorio) const {
  std::unique_ptr<TnClientDataSet> ds = conexao_.Abrir(
      std::string("SELECT ARQUIVOERRO FROM LOGEXECIMPORTACAOXMLARQUIVO WHERE ") + kSQLChaveRun +
          " ORDER BY CODIGOEMPRESA, DATAEXEC, SEQUENCIA",
      Chave(), 1);
  const TnValor arquivo = ds->IsEmpty() ? TnValor::Nulo() : ds->FieldByName("ARQUIVOERRO").Valor();
  if (arquivo.EhNulo()) throw std::runtime_error("A execução não tem arquivo de erros.");
  std::filesystem::create_directories(diretorio);
  const std::filesystem::path destino = NomeLivreArquivoErro(diretorio);
  const std::string& bytes = arquivo.ComoBlob().bytes;
  std::ofstream saida(destino, std::ios::binary);
  saida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  saida.close();
  if (!saida) throw std::runtime_error("Não foi possível gravar " + destino.string() + ".");
  return destino;
}

}  // namespace corvane
